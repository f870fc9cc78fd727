#pragma once
// A piece of work off the UI thread whose result is applied on it.

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <utility>

#include "base/thread.h"
#include "services/jobs/job_threads.h"

namespace zyv::services {

/// Runs `job()` on a job thread named `name` (joined at shutdown), then
/// `apply(*owner, result)` on the UI thread, only while `owner` (a QObject)
/// still exists.
template <class Owner, class Job, class Apply>
void run_then_apply(Owner* owner, const char* name, Job job, Apply apply) {
    QPointer<Owner> self(owner);
    spawn_job(name,
              [self, job = std::move(job), apply = std::move(apply)](std::stop_token) mutable {
                  auto result = job();
                  auto* app = QCoreApplication::instance();
                  if (!app) return;
                  QMetaObject::invokeMethod(
                      app,
                      [self, apply = std::move(apply), result = std::move(result)]() mutable {
                          if (self) apply(*self, std::move(result));
                      },
                      Qt::QueuedConnection);
              });
}

}  // namespace zyv::services
