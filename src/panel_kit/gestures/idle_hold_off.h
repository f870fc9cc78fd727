#pragma once
// The quiet period after manual scrolling before a view returns to the item
// it follows: every touch restarts the 12 s wait, and one waiter per view
// calls the view back once the wait has passed without a touch. The waiter
// sleeps on a single-shot timer for the time left and checks again when it
// wakes, so a stream of touches costs one timer. UI thread.

#include <QPointer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "panel_kit/gestures/clock.h"

class QObject;

namespace zyv::panel_kit {

/// Runs a callback after a wait on the UI thread.
class WaitTimer {
public:
    virtual ~WaitTimer() = default;
    virtual void wait(std::chrono::nanoseconds span, std::function<void()> then) = 0;
};

/// Qt's single-shot timer of the calling (UI) thread, rounded up to whole
/// milliseconds.
WaitTimer& ui_wait_timer();

class IdleHoldOff {
public:
    static constexpr std::chrono::seconds kQuiet{12};

    explicit IdleHoldOff(const Clock& clock = steady_clock(), WaitTimer& timer = ui_wait_timer());

    /// Records manual scrolling now and makes sure a waiter runs. When 12 s
    /// pass without another touch, `callback` runs with the view, unless
    /// the view is gone by then. A touch while a waiter runs only moves the
    /// instant it waits from (its callback and view stay the first ones).
    void hold_off_touch(QPointer<QObject> view, std::function<void(QObject&)> callback);

    /// Whether a waiter is running.
    bool waiting() const { return shared_->running.load(); }

private:
    struct Shared {
        std::mutex lock;
        std::optional<Instant> last_activity;
        std::atomic<bool> running{false};
    };
    struct Waiter;

    const Clock* clock_;
    WaitTimer* timer_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace zyv::panel_kit
