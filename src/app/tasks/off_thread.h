#pragma once
// Blocking work of the tool windows (file reads, tag writes, look-ups) runs
// on the shared pool and hands its result back to the UI thread, where the
// window that asked reads it (or finds itself gone).

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <utility>

namespace zyv::tasks {

/// Runs `work` on the pool, then `then` with its result on the UI thread.
template <class T>
void off_thread(std::function<T()> work, std::function<void(T)> then) {
    QThreadPool::globalInstance()->start([work = std::move(work), then = std::move(then)] {
        auto result = std::make_shared<T>(work());
        QMetaObject::invokeMethod(
            qApp, [then, result] { then(std::move(*result)); }, Qt::QueuedConnection);
    });
}

}  // namespace zyv::tasks
