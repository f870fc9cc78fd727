#include "base/version.h"

// Only this file is given the version, so a new version rebuilds one file.
#ifndef ZYV_VERSION
#error "the build sets ZYV_VERSION from the project's version"
#endif

namespace zyv::base {

std::string_view program_version() noexcept {
    return ZYV_VERSION;
}

}  // namespace zyv::base
