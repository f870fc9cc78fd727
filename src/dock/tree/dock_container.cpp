/*
 * Raises a container's redraw signal, passes it on to its area while that exists, and queues its
 * deferred steps.
 */
#include "dock/tree/dock_container.h"

#include "dock/tree/dock_area.h"

namespace zyv::dock {

void DockContainer::notify() {
    Q_EMIT changed();
    if (auto area = area_.lock()) area->request_redraw();
}

void DockContainer::defer(std::function<void()> step) {
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

}  // namespace zyv::dock
