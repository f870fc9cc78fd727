#pragma once
// A piece of work off the UI thread whose result is applied on it.

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <thread>
#include <utility>

#include "base/thread.h"

namespace zyv::services {

/// Runs `job()` on a detached thread named `name`, then `apply(*owner,
/// result)` on the UI thread, only while `owner` (a QObject) still exists.
template <class Owner, class Job, class Apply>
void run_then_apply(Owner* owner, const char* name, Job job, Apply apply) {
    QPointer<Owner> self(owner);
    auto* app = QCoreApplication::instance();
    std::jthread t = base::spawn_named(name, [self, app, job = std::move(job), apply = std::move(apply)]() mutable {
        auto result = job();
        if (!app) return;
        QMetaObject::invokeMethod(
            app,
            [self, apply = std::move(apply), result = std::move(result)]() mutable {
                if (self) apply(*self, std::move(result));
            },
            Qt::QueuedConnection);
    });
    t.detach();
}

}  // namespace zyv::services
