#pragma once
// Hands a closure from a pass's worker back to the UI thread.

#include <QCoreApplication>
#include <QMetaObject>

#include <functional>
#include <utility>

namespace zyv::services::passes {

/// Runs `f` on the UI thread's event loop; dropped when the application is gone.
inline void post_to_ui(std::function<void()> f) {
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(f), Qt::QueuedConnection);
}

}  // namespace zyv::services::passes
