#pragma once
// The monotonic clock that drags, flings, tweens and the idle hold-off read.
// Passed in so that tests and benchmarks step time instead of sleeping.

#include <chrono>

namespace zyv::panel_kit {

using Instant = std::chrono::steady_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant now() const = 0;
};

/// The process's steady clock. Any thread.
const Clock& steady_clock();

/// A clock that moves only when told.
class ManualClock final : public Clock {
public:
    Instant now() const override { return now_; }
    void advance(std::chrono::nanoseconds by) { now_ += by; }
    void advance_seconds(double s) {
        advance(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(s)));
    }

private:
    Instant now_ = Instant(std::chrono::hours(1));
};

/// A span as 32-bit seconds: whole seconds plus nanoseconds / 1e9, the form
/// every age and rate of the gestures is computed in.
float seconds_f32(std::chrono::nanoseconds span);

}  // namespace zyv::panel_kit
