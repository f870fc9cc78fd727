/*
 * Holds a strip's hover state and bounds, each behind its own lock, and turns a pointer position
 * into a fraction of the strip. The fraction is worked out from one snapshot of the bounds, so a
 * left edge and a width from different layouts never mix.
 */
#include "panel_kit/gestures/seek_hover.h"

#include <algorithm>
#include <cmath>

namespace zyv::panel_kit {

std::pair<bool, float> SeekHoverState::read() const {
    std::lock_guard lock(mutex_);
    return {active_, fraction_};
}

bool SeekHoverState::store(bool active, float fraction) {
    std::lock_guard lock(mutex_);
    // A new fraction counts only between two active states: storing (false, 0.7) over (false, 0.2)
    // returns false, though both values are still written.
    const bool changed = active != active_ || (active && active_ && fraction != fraction_);
    active_ = active;
    fraction_ = fraction;
    return changed;
}

void StripGeometry::record(float left, float width) {
    std::lock_guard lock(mutex_);
    bounds_ = {true, left, width};
}

StripGeometry::Snapshot StripGeometry::read() const {
    std::lock_guard lock(mutex_);
    return bounds_;
}

std::optional<float> strip_fraction(const StripGeometry& geometry, float x) {
    const auto g = geometry.read();
    // Written as a negation so that a width that is not a number is refused along with zero and
    // negative ones.
    if (!g.known || !(g.width > 0)) return std::nullopt;
    const float f = (x - g.left) / g.width;
    // std::clamp would let a not-a-number through, hence the test first. With left 100 and width
    // 200, x = 150 gives 0.25 and x = 350 gives 1.25, cut to 1.
    return std::clamp(std::isnan(f) ? 0.0f : f, 0.0f, 1.0f);
}

}  // namespace zyv::panel_kit
