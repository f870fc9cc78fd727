#pragma once
// A wait timer the test fires by hand: firing moves the manual clock to the
// end of the wait first, so tests step long waits (the 12 s hold-off)
// instead of sleeping.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "panel_kit/gestures/clock.h"
#include "panel_kit/gestures/idle_hold_off.h"

namespace zyv::test {

class StepTimer final : public panel_kit::WaitTimer {
public:
    explicit StepTimer(panel_kit::ManualClock& clock) : clock_(clock) {}
    void wait(std::chrono::nanoseconds span, std::function<void()> then) override {
        pending.push_back({span, clock_.now() + span, std::move(then)});
    }
    struct Wait {
        std::chrono::nanoseconds span;
        panel_kit::Instant due;
        std::function<void()> then;
    };
    std::vector<Wait> pending;

    /// Runs the first wait, at its end.
    void fire() {
        ASSERT_FALSE(pending.empty());
        Wait w = std::move(pending.front());
        pending.erase(pending.begin());
        if (w.due > clock_.now()) clock_.advance(w.due - clock_.now());
        w.then();
    }

private:
    panel_kit::ManualClock& clock_;
};

}  // namespace zyv::test
