/*
 * Per-frame arithmetic that keeps no state of its own: the caller owns the Spin and the clock, and
 * step_spin updates that Spin in place.
 */
#include "panels/cover/cover_motion.h"

#include <algorithm>
#include <cmath>

namespace zyv::panels::cover {

bool step_spin(Spin& s, double dt, float rpm, float ramp, bool spinning) {
    constexpr float kTau = 6.2831855f, kEpsilon = 1.1920929e-7f;
    if (!std::isfinite(rpm)) rpm = 0;
    if (!std::isfinite(ramp)) ramp = 0;
    const float d = float(std::clamp(dt, 0.0, kMaxSpinStep));
    const float full = std::max(rpm, 0.0f) * kTau / 60.0f;
    const float target = spinning ? full : 0.0f;
    if (full > kEpsilon && ramp > kEpsilon) {
        // At 30 rpm full is about 3.14 rad/s, so with a 2 s ramp and d = 0.1 the speed changes by
        // at most 0.157.
        const float step = full / ramp * d;
        s.speed += std::clamp(target - s.speed, -step, step);
    } else {
        s.speed = target;
    }
    float a = std::fmod(s.angle + d * s.speed, kTau);
    if (a < 0) a += kTau;
    s.angle = a;
    return s.speed != 0.0f || target != 0.0f;
}

float fade_blend(double seconds) {
    const float t = float(std::clamp(seconds / kFadeSecs, 0.0, 1.0));
    return t * t * (3.0f - 2.0f * t);
}

float published_aspect(ArtShown shown, float aspect, bool stretch) {
    switch (shown) {
        case ArtShown::nothing: return 0.0f;
        case ArtShown::placeholder:
        case ArtShown::disc: return 1.0f;
        case ArtShown::picture: break;
    }
    // Reached only for a picture, so stretching never alters the value published for placeholders
    // and discs.
    return stretch ? -1.0f : aspect;
}

}  // namespace zyv::panels::cover
