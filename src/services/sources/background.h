#pragma once
// Background work of the sources service: a job on a named thread whose
// end always comes back to the UI thread, also when the catalogue that
// asked for it has gone (the sync must clear its running flag either way).

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <functional>
#include <thread>
#include <utility>

#include "base/thread.h"

namespace zyv::services::sources::detail {

/// Runs `job()` on a detached thread, then `finish(result)` on the UI thread.
template <class Job, class Finish>
void run_background(const char* name, Job job, Finish finish) {
    auto* app = QCoreApplication::instance();
    std::jthread t =
        base::spawn_named(name, [app, job = std::move(job), finish = std::move(finish)]() mutable {
            auto result = job();
            if (!app) return;
            QMetaObject::invokeMethod(
                app,
                [finish = std::move(finish), result = std::move(result)]() mutable {
                    finish(std::move(result));
                },
                Qt::QueuedConnection);
        });
    t.detach();
}

/// Hands `value` to `done` from the event loop, so a task that ends at once
/// still ends after its start returned.
template <class T>
void yield_later(std::function<void(T)> done, T value) {
    if (!done) return;
    QTimer::singleShot(
        0, QCoreApplication::instance(),
        [done = std::move(done), value = std::move(value)]() mutable { done(std::move(value)); });
}

}  // namespace zyv::services::sources::detail
