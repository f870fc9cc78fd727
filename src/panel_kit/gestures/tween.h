#pragma once
// A value that moves in a straight line from where it is to a new target
// over a duration on the monotonic clock (the backdrop's and the visualizer
// panel's fades), and the response curve of a 0..1 fade position. The
// duration is passed on every call, not stored. Any thread.

#include <chrono>

#include "panel_kit/gestures/clock.h"

namespace zyv::panel_kit {

struct Tween {
    Instant start;      // when the current move began
    float from = 0.0f;  // the value at `start`
    float to = 0.0f;    // the target; equal to `from` at rest
};

using TweenSpan = std::chrono::nanoseconds;

/// A tween at rest at `value`, started now.
Tween tween_new(float value, const Clock& clock = steady_clock());
/// A tween at rest at 1.
Tween tween_at_one(const Clock& clock = steady_clock());

/// `to` for a zero duration; else from + (to - from) x the elapsed share of
/// the duration, capped at 1.
float tween_value(const Tween& tween, TweenSpan duration, const Clock& clock = steady_clock());
/// False at rest; else whether less than the duration has passed.
bool tween_is_running(const Tween& tween, TweenSpan duration, const Clock& clock = steady_clock());
/// Moves toward `target` from the current value, starting now; a tween
/// already headed there is left alone, so a move in progress is not
/// restarted. Returns the target.
float tween_retarget(Tween& tween, TweenSpan duration, float target,
                     const Clock& clock = steady_clock());

/// x clamped to 0..1 (not a number: 0) to the power 15/11.
float fader_curve(float x);

}  // namespace zyv::panel_kit
