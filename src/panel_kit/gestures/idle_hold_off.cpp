/*
 * Delays a callback until touches have stopped for the quiet period. Each touch stores its time in
 * the shared record, and the first one also starts a waiter. The waiter re-reads that time at
 * every wake and either sleeps for the remainder or finishes.
 */
#include "panel_kit/gestures/idle_hold_off.h"

#include <QObject>
#include <QTimer>

namespace zyv::panel_kit {
namespace {

class QtWaitTimer final : public WaitTimer {
public:
    void wait(std::chrono::nanoseconds span, std::function<void()> then) override {
        // Rounding up keeps the timer from firing before the span is over.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(span);
        QTimer::singleShot(ms, Qt::PreciseTimer, std::move(then));
    }
};

}  // namespace

WaitTimer& ui_wait_timer() {
    static QtWaitTimer timer;
    return timer;
}

// The waiting task: it holds the shared parts, not the hold-off, so it
// outlives a hold-off dropped with its view and then finds the view gone.
struct IdleHoldOff::Waiter {
    std::shared_ptr<Shared> shared;
    const Clock* clock;
    WaitTimer* timer;
    QPointer<QObject> view;
    std::function<void(QObject&)> callback;

    static void check(std::shared_ptr<Waiter> self) {
        std::optional<Instant> last;
        {
            std::lock_guard lock(self->shared->lock);
            last = self->shared->last_activity;
        }
        if (last) {
            // With touches at 0 s and 5 s, the wake at 12 s finds 5 s remaining and waits again.
            const auto remaining = kQuiet - (self->clock->now() - *last);
            if (remaining > std::chrono::nanoseconds::zero()) {
                // Read before `self` moves into the callback, which then keeps the waiter alive.
                WaitTimer* timer = self->timer;
                timer->wait(remaining, [self = std::move(self)]() mutable { check(self); });
                return;
            }
        }
        // Cleared before the callback, so a touch made inside it can start a new waiter.
        self->shared->running.store(false);
        if (QObject* v = self->view.data()) self->callback(*v);
    }
};

IdleHoldOff::IdleHoldOff(const Clock& clock, WaitTimer& timer)
    : clock_(&clock), timer_(&timer), shared_(std::make_shared<Shared>()) {}

void IdleHoldOff::hold_off_touch(QPointer<QObject> view, std::function<void(QObject&)> callback) {
    {
        std::lock_guard lock(shared_->lock);
        shared_->last_activity = clock_->now();
    }
    // The time is already stored, so a running waiter will see this touch.
    if (shared_->running.exchange(true)) return;
    auto waiter = std::make_shared<Waiter>(
        Waiter{shared_, clock_, timer_, std::move(view), std::move(callback)});
    Waiter::check(std::move(waiter));
}

}  // namespace zyv::panel_kit
