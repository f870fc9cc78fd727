#pragma once
// The main window's settle timer: after an apply and some layout changes the
// window waits until things have been still for 500 ms, then runs its
// follow-up step. A new request drops the pending one, so only the last of a
// burst runs. UI thread.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

namespace zyv::workspaces {

class SettleTimer {
public:
    explicit SettleTimer(std::chrono::milliseconds wait = std::chrono::milliseconds(500));
    /// Drops the pending step, then runs `step` after the wait unless
    /// `window` is gone by then.
    void restart(QObject* window, std::function<void()> step);
    bool pending() const { return timer_.isActive(); }

private:
    QTimer timer_;
    QPointer<QObject> window_;
    std::function<void()> step_;
};

}  // namespace zyv::workspaces
