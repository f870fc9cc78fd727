/*
 * Follows the item from window to window with an event filter, which sees presses before the
 * window handles them.
 */
#include "panel_kit/qml_types/press_watcher.h"

#include <QMouseEvent>

namespace zyv::panel_kit {

PressWatcher::PressWatcher(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &QQuickItem::windowChanged, this, &PressWatcher::watch);
}

PressWatcher::~PressWatcher() {
    // The pointer is already null if the window was destroyed first.
    if (window_) window_->removeEventFilter(this);
}

void PressWatcher::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Q_EMIT activeChanged();
}

void PressWatcher::watch(QQuickWindow* window) {
    if (window == window_) return;
    // Without this the old window's presses would still be reported.
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

bool PressWatcher::eventFilter(QObject*, QEvent* event) {
    if (active_ && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mouse->scenePosition();
        Q_EMIT pressed(at.x(), at.y(), int(mouse->button()));
    }
    // False lets the press continue to the items, whether reported or not.
    return false;
}

}  // namespace zyv::panel_kit
