#include "panel_kit/windows/memory_return.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace zyv::panel_kit {

MemoryReturn& MemoryReturn::instance() {
    // Parented to nothing and never destroyed: windows still go while the
    // application object itself is destroyed.
    static auto* one = new MemoryReturn;
    return *one;
}

void MemoryReturn::request() {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    switch (state_) {
        case State::idle:
            state_ = State::scheduled;
            // After the deletions the current event queued (a closing
            // window's content goes by deleteLater).
            QTimer::singleShot(0, this, [this] { start(); });
            return;
        case State::running: state_ = State::running_again; return;
        case State::scheduled:
        case State::running_again: return;
    }
}

void MemoryReturn::request_after_frame(QQuickWindow* window) {
    if (!window) return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    // frameSwapped comes from the render thread: the request runs here.
    *connection = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, connection] {
            disconnect(*connection);
            request();
        },
        Qt::QueuedConnection);
    window->update();
}

void MemoryReturn::start() {
    state_ = State::running;
    QThreadPool::globalInstance()->start([this] {
        malloc_trim(0);
        QMetaObject::invokeMethod(
            this, [this] { finish(); }, Qt::QueuedConnection);
    });
}

void MemoryReturn::finish() {
    const bool again = state_ == State::running_again;
    state_ = State::idle;
    if (again) request();
}

}  // namespace zyv::panel_kit
