#include "app/startup/window_placement.h"

#include <QQuickWindow>

#include "app/startup/later_services.h"

namespace zyv::startup {

Placement main_window_placement(const WindowBounds& bounds,
                                const std::optional<SavedWindowGeometry>& saved) {
    Placement p;
    if (bounds.restore_position) p.restore = bounds.rect;
    p.pinned = saved && saved->pinned;
    return p;
}

void place_window_x11(QQuickWindow* window, const Placement& placement) {
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, placement] {
            // Window managers may move a window as they map it; the saved
            // position is given again once it is on screen.
            if (placement.restore && window->visibility() == QWindow::Windowed)
                window->setPosition(int(placement.restore->x), int(placement.restore->y));
            if (window->flags().testFlag(Qt::WindowStaysOnTopHint) != placement.pinned)
                window->setFlag(Qt::WindowStaysOnTopHint, placement.pinned);
        },
        Qt::SingleShotConnection);
}

void place_main_window(QQuickWindow* window, const Placement& placement, int session_kind) {
    switch (session_kind) {
        case 0: place_window_x11(window, placement); break;
        case 1: later::place_window_kwin(window, placement.restore, placement.pinned); break;
        default: break;
    }
}

}  // namespace zyv::startup
