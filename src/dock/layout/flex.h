#pragma once
// The lengths a row (or column) of flexible children gets along its axis:
// each child starts from its basis, then the free room (or the overflow) is
// shared by the grow (or shrink) factors, every child kept within its own
// range; a child that hits a limit is frozen there and the rest shared
// again.

#include <vector>

namespace zyv::dock {

struct FlexItem {
    float basis = 0;
    float min = 0;
    float max = 0;
    float grow = 1;
    float shrink = 1;
};

/// One length per item, in order. Lengths may overflow `available` when the
/// minimums do not fit.
std::vector<float> resolve_flex(const std::vector<FlexItem>& items, float available);

}  // namespace zyv::dock
