/*
 * Queues jobs on Qt's shared pool and reads a clock whose zero is arbitrary, so only differences
 * count.
 */
#include "panels/common/background.h"

#include <QThreadPool>

#include <chrono>

namespace zyv::panels {

void run_on_pool(std::function<void()> job) {
    QThreadPool::globalInstance()->start(std::move(job));
}

double steady_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace zyv::panels
