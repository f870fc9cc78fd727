#pragma once
// Points HOME and the XDG folders of this test process at a fresh temporary
// folder before anything resolves the data folder, so tests never touch the
// user's own files. The folder is removed at exit.

#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace zyv::core::testing {

inline constexpr char kTempHomePrefix[] = "/tmp/zyv-core-test-";

inline const std::filesystem::path& temp_home() {
    // Never destroyed: the exit handler below runs after static destructors of
    // objects built before it was registered, and must not see a dead path.
    static const std::filesystem::path* home = [] {
        static char pattern[] = "/tmp/zyv-core-test-XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        auto* dir = new std::filesystem::path(pattern);
        setenv("HOME", dir->c_str(), 1);
        setenv("XDG_DATA_HOME", (*dir / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (*dir / "config").c_str(), 1);
        std::atexit([] {
            // `pattern` is a static array, alive until the very end; refuse
            // anything that is not our own temporary folder.
            if (std::strncmp(pattern, kTempHomePrefix, sizeof kTempHomePrefix - 1) != 0) return;
            std::error_code ec;
            std::filesystem::remove_all(pattern, ec);
        });
        return dir;
    }();
    return *home;
}

inline const bool kTempHomeReady = !temp_home().empty();

}  // namespace zyv::core::testing
