#pragma once
// Windows are named by a 64-bit id that is never reused in a process (the
// widget kit's window registry hands them out); 0 names no window.

#include <cstdint>

namespace zyv::panel_api {

using WindowId = std::uint64_t;
inline constexpr WindowId kNoWindow = 0;

}  // namespace zyv::panel_api
