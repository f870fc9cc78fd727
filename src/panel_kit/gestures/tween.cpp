/*
 * Works out a fade's value on demand from its start time, two end values and the clock, so nothing
 * has to tick between reads. Because the duration is not stored, callers must pass the same one
 * for reading, the running test and retargeting, or the value jumps.
 */
#include "panel_kit/gestures/tween.h"

#include <algorithm>
#include <cmath>

namespace zyv::panel_kit {

Tween tween_new(float value, const Clock& clock) {
    return Tween{clock.now(), value, value};
}

Tween tween_at_one(const Clock& clock) {
    return tween_new(1.0f, clock);
}

float tween_value(const Tween& tween, TweenSpan duration, const Clock& clock) {
    // Also keeps the division below from dividing by zero.
    if (duration == TweenSpan::zero()) return tween.to;
    // The cap holds the value at `to` once the time is up: from 0 to 1 over 200 ms, 50 ms gives
    // 0.25 and 300 ms gives 1.
    const float p = std::min(seconds_f32(clock.now() - tween.start) / seconds_f32(duration), 1.0f);
    return tween.from + (tween.to - tween.from) * p;
}

bool tween_is_running(const Tween& tween, TweenSpan duration, const Clock& clock) {
    if (tween.from == tween.to) return false;
    return clock.now() - tween.start < duration;
}

float tween_retarget(Tween& tween, TweenSpan duration, float target, const Clock& clock) {
    if (tween.to == target) return target;
    // Read before the tween is overwritten, so the new move begins where the old one stands:
    // halfway from 0 to 1, a turn back to 0 starts at 0.5.
    const float current = tween_value(tween, duration, clock);
    tween = Tween{clock.now(), current, target};
    return target;
}

float fader_curve(float x) {
    const float clamped = std::isnan(x) ? 0.0f : std::clamp(x, 0.0f, 1.0f);
    return std::pow(clamped, 15.0f / 11.0f);
}

}  // namespace zyv::panel_kit
