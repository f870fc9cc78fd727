#pragma once
// Small helpers for the start-up tests: private temporary folders and running
// outside programs (socat, python3, desktop-file-validate) with an argument vector.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

extern char** environ;

namespace zyv::test {

/// A fresh folder with mode 0700, removed with everything in it at the end.
class TempFolder : public ScratchFolder {
public:
    TempFolder() : ScratchFolder("zyv-startup-") {}
};

/// Whether `path` lies inside the data home the test program's main made for
/// itself (a TempFolder set as XDG_DATA_HOME): only there does a test remove
/// what the program under test wrote.
inline bool inside_own_data_home(const std::filesystem::path& path) {
    const char* set = std::getenv("XDG_DATA_HOME");
    if (!set) return false;
    const std::string home = set;
    const std::string made = (std::filesystem::temp_directory_path() / "zyv-startup-").string();
    return home.starts_with(made) && path.string().starts_with(home + "/");
}

struct RunResult {
    int status = -1;     // exit status, or -1 when it did not exit normally
    int signal = 0;      // the signal that ended it, when one did
    int wait_error = 0;  // errno of a failed wait (the child was not ours to reap)
    std::string out;
    std::string err;
};

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Starts `argv` (argv[0] looked up in PATH) with its output in two files of
/// `scratch`, or its standard error on `err_fd` when one is given; returns the
/// child's pid, or -1.
inline pid_t spawn_program(const std::vector<std::string>& argv,
                           const std::filesystem::path& scratch, const std::string& tag,
                           const std::vector<std::string>& env = {}, int err_fd = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    auto out = (scratch / (tag + ".out")).string();
    auto err = (scratch / (tag + ".err")).string();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err_fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // getenv takes the first entry of a name, so an overridden one is left out.
    auto name_of = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool overridden = false;
        for (const auto& o : env) overridden = overridden || name_of(o) == name_of(entry);
        if (!overridden) env_text.push_back(entry);
    }
    for (const auto& e : env) env_text.push_back(e);
    std::vector<char*> envp;
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

/// Waits for the child, killing it once `limit_ms` have passed, so a program
/// that hangs fails the test instead of stalling it.
inline RunResult wait_program(pid_t pid, const std::filesystem::path& scratch,
                              const std::string& tag, int limit_ms = 20000) {
    RunResult r;
    int st = 0;
    pid_t done = 0;
    for (int waited = 0; pid > 0 && done == 0; waited += 10) {
        done = ::waitpid(pid, &st, WNOHANG);
        if (done < 0 && errno == EINTR) done = 0;
        if (done == 0 && waited >= limit_ms) {
            ::kill(pid, SIGKILL);
            done = ::waitpid(pid, &st, 0);
        } else if (done == 0) {
            ::usleep(10000);
        }
    }
    if (done == pid && WIFEXITED(st)) r.status = WEXITSTATUS(st);
    if (done == pid && WIFSIGNALED(st)) r.signal = WTERMSIG(st);
    if (done < 0) r.wait_error = errno;
    r.out = slurp(scratch / (tag + ".out"));
    r.err = slurp(scratch / (tag + ".err"));
    return r;
}

/// Runs `argv` to its end. Later entries of `env` ("NAME=value") override
/// the inherited ones.
inline RunResult run_program(const std::vector<std::string>& argv,
                             const std::filesystem::path& scratch,
                             const std::vector<std::string>& env = {}) {
    static int counter = 0;
    std::string tag = "run" + std::to_string(++counter);
    return wait_program(spawn_program(argv, scratch, tag, env), scratch, tag);
}

/// Gives the offscreen platform, when it is the one chosen, a screen of
/// `width` x `height` (its own is 800 x 600, smaller than a default main
/// window, which would be fitted to it). Call before the application object
/// exists; the description is written into `folder`.
inline void offscreen_screen(const std::filesystem::path& folder, int width, int height) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) != "offscreen") return;
    const auto file = folder / "offscreen-screen.json";
    std::ofstream(file) << R"({"screens":[{"name":"offscreen","x":0,"y":0,"width":)" << width
                        << R"(,"height":)" << height
                        << R"(,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
    ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file.string()).c_str(), 1);
}

/// Scoped environment variable.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace zyv::test
