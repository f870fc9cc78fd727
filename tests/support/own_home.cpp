// Every test process gets a home of its own inside its program's test home.
// CTest runs the cases of one program side by side, and they all got the
// same home: one case's settings.json (written by its set-up, its tear-down
// or the code it drives) replaced another's under it, and that case failed
// now and then. Only a run under CTest (ZYV_TEST_HOME naming the home it was
// given) is moved; the folder made here is removed at the end.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr char kPrefix[] = "proc-";

std::string& own_home() {
    static std::string path;
    return path;
}

void remove_own_home() {
    namespace fs = std::filesystem;
    const fs::path home = own_home();
    // Only the folder this process made, known by its prefix.
    if (home.empty() || !home.filename().string().starts_with(kPrefix)) return;
    std::error_code ec;
    fs::remove_all(home, ec);
}

// Before any other static of the program reads the environment.
__attribute__((constructor(101))) void move_into_own_home() {
    const char* given = std::getenv("ZYV_TEST_HOME");
    const char* home = std::getenv("HOME");
    if (!given || !home || std::string(given) != home) return;
    std::string pattern = std::string(given) + "/" + kPrefix + "XXXXXX";
    if (!::mkdtemp(pattern.data())) return;
    own_home() = pattern;
    ::setenv("HOME", pattern.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (pattern + "/.config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (pattern + "/.cache").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (pattern + "/.local/share").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (pattern + "/.local/state").c_str(), 1);
    // What the process starts (a peer, the program) shares it; it is not
    // moved again.
    ::unsetenv("ZYV_TEST_HOME");
    std::atexit(remove_own_home);
}

}  // namespace
