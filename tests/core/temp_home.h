#pragma once
// Points HOME and the XDG folders of this test process at a fresh temporary
// folder before anything resolves the data folder, so tests never touch the
// user's own files. The folder is removed at exit.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zyv::core::testing {

inline const std::filesystem::path& temp_home() {
    static const std::filesystem::path home = [] {
        char pattern[] = "/tmp/zyv-core-test-XXXXXX";
        std::filesystem::path dir = mkdtemp(pattern);
        setenv("HOME", dir.c_str(), 1);
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(temp_home(), ec);
        });
        return dir;
    }();
    return home;
}

inline const bool kTempHomeReady = !temp_home().empty();

}  // namespace zyv::core::testing
