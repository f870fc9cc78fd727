/*
 * A single-shot timer guards one stored step, which restart() replaces and the timeout runs.
 */
#include "app/workspaces/settle_timer.h"

namespace zyv::workspaces {

SettleTimer::SettleTimer(std::chrono::milliseconds wait) {
    timer_.setSingleShot(true);
    timer_.setInterval(wait);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Taken out first, so a step may call restart() and store its successor.
        auto step = std::exchange(step_, {});
        if (window_ && step) step();
    });
}

void SettleTimer::restart(QObject* window, std::function<void()> step) {
    timer_.stop();
    window_ = window;
    step_ = std::move(step);
    timer_.start();
}

}  // namespace zyv::workspaces
