/*
 * Shares a length among flexible items in rounds. The sum of the clamped bases decides once, for
 * the whole call, whether items grow or shrink. Each round then offers the free room to the items
 * not yet frozen and freezes those whose limit settles their length.
 */
#include "dock/layout/flex.h"

#include <algorithm>
#include <cmath>

namespace zyv::dock {

std::vector<float> resolve_flex(const std::vector<FlexItem>& items, float available) {
    const std::size_t n = items.size();
    std::vector<double> target(n);
    std::vector<bool> frozen(n, false);
    const auto clamp_to = [&](std::size_t i, double v) {
        const double lo = std::max(0.0f, items[i].min);
        // The min wins over a smaller max, as std::clamp needs lo <= hi.
        const double hi = std::max(static_cast<double>(items[i].max), lo);
        return std::clamp(v, lo, hi);
    };
    double hypothetical_sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        target[i] = clamp_to(i, items[i].basis);
        hypothetical_sum += target[i];
    }
    const bool growing = hypothetical_sum < available;
    for (std::size_t i = 0; i < n; ++i) {
        const double factor = growing ? items[i].grow : items[i].shrink;
        if (factor == 0 || (growing && items[i].basis > target[i]) ||
            (!growing && items[i].basis < target[i]))
            frozen[i] = true;
    }
    for (std::size_t pass = 0; pass <= n; ++pass) {
        double used = 0, factors = 0;
        bool any = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (frozen[i]) {
                used += target[i];
            } else {
                any = true;
                used += items[i].basis;
                // Shrinking weighs by basis too: bases 100 and 300 with equal shrink in 200 lose
                // 50 and 150.
                factors += growing ? items[i].grow : items[i].shrink * items[i].basis;
            }
        }
        if (!any) break;
        const double free = available - used;
        std::vector<double> wanted(n), clamped(n);
        double violation = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (frozen[i]) continue;
            const double share =
                factors > 0 ? (growing ? items[i].grow : items[i].shrink * items[i].basis) / factors
                            : 0;
            wanted[i] = items[i].basis + free * share;
            clamped[i] = clamp_to(i, wanted[i]);
            violation += clamped[i] - wanted[i];
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (frozen[i]) continue;
            target[i] = clamped[i];
            const double v = clamped[i] - wanted[i];
            // The sign of the summed violation picks which side freezes. Two items of basis 0 and
            // grow 1 share 100, the first with max 20: both want 50, the violation is -30, so only
            // the first freezes, and the second gets 80 next round.
            if (violation == 0 || (violation > 0 && v > 0) || (violation < 0 && v < 0))
                frozen[i] = true;
        }
    }
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<float>(target[i]);
    return out;
}

}  // namespace zyv::dock
