#pragma once
// Where the keyboard cursor of a list or a wall goes on an arrow or page key.

#include <algorithm>
#include <cstddef>
#include <optional>

namespace zyv::panels {

/// `delta` places on from `cursor` within `count` places, stopping at either
/// end; without a cursor a step back starts at the last place and any other
/// at the first. None when there are no places.
inline std::optional<std::size_t> stepped_cursor(std::optional<std::size_t> cursor,
                                                 std::ptrdiff_t delta, std::size_t count) {
    const auto n = static_cast<std::ptrdiff_t>(count);
    if (n == 0) return std::nullopt;
    if (!cursor) return static_cast<std::size_t>(delta < 0 ? n - 1 : 0);
    return static_cast<std::size_t>(
        std::clamp(static_cast<std::ptrdiff_t>(*cursor) + delta, std::ptrdiff_t{0}, n - 1));
}

}  // namespace zyv::panels
