#include "services/plugins/task.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace zyv::services::plugins {

bool post_to_ui(std::function<void()> f) {
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    return QMetaObject::invokeMethod(app, std::move(f), Qt::QueuedConnection);
}

bool on_ui_thread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QThreadPool& plugin_pool() {
    // Calls wait on plugins for up to a minute, and every running job polls
    // once a second: enough threads that a few slow plugins starve nothing.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(32);
        p->setExpiryTimeout(30000);
        return p;
    }();
    return *pool;
}

}  // namespace zyv::services::plugins
