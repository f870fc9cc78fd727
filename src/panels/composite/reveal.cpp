/*
 * Turns a start and a current instant into eased progress: the elapsed share of the span is
 * clamped, then smoothed, so 87.5 ms gives 0.25 linear and 0.15625 eased.
 */
#include "panels/composite/reveal.h"

#include <algorithm>

namespace zyv::panels::composite {

Clock steady_clock() {
    return [] { return std::chrono::steady_clock::now(); };
}

float smoothstep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

float reveal_linear(Instant start, Instant now) {
    const auto elapsed = std::chrono::duration<double>(now - start).count();
    const double t = elapsed / std::chrono::duration<double>(kRevealSpan).count();
    return float(std::clamp(t, 0.0, 1.0));
}

float reveal_progress(Instant start, Instant now) {
    return smoothstep(reveal_linear(start, now));
}

}  // namespace zyv::panels::composite
