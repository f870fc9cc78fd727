#include "app/startup/window_placement.h"

#include <QQuickWindow>

#include "app/integrations/kwin/kwin.h"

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

namespace {

// The script places the window once it has found it by its title tag.
void bind_kwin(QQuickWindow* window, const Placement& placement) {
    std::optional<integrations::kwin::Position> position;
    if (placement.restore)
        position =
            integrations::kwin::Position{float(placement.restore->x), float(placement.restore->y)};
    integrations::kwin::bind_window(window, position,
                                    placement.pinned ? std::optional<bool>(true) : std::nullopt);
}

}  // namespace

void place_main_window(QQuickWindow* window, const Placement& placement, int session_kind) {
    switch (session_kind) {
        case 0: place_window_x11(window, placement); break;
        case 1: bind_kwin(window, placement); break;
        default: break;
    }
}

}  // namespace zyv::startup
