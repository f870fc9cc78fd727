#pragma once
// The data folder of these suites: fixed on first use in the process, so
// every suite of the binary asks for it before touching the data folder.

#include <cstdlib>

#include "core/settings/paths.h"
#include "library/support/temp_dir.h"

namespace zyv::services::testing {

inline const library::testing_support::TempDir& data_home() {
    static const library::testing_support::TempDir dir;
    static const bool set = ::setenv("XDG_DATA_HOME", (dir.path() / "share").c_str(), 1) == 0;
    (void)set;
    return dir;
}

}  // namespace zyv::services::testing
