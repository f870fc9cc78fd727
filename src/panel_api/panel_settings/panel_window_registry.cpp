/*
 * Keeps one guarded pointer per panel id, so a window that has been destroyed reads back as null
 * and a stale entry needs no cleanup; the openers try raise first and record a new window only
 * when it returns false.
 */
#include "panel_api/panel_settings/panel_window_registry.h"

namespace zyv::panel_api {

QQuickWindow* PanelWindowRegistry::window_of(std::uint64_t panel) const {
    auto it = windows_.find(panel);
    return it == windows_.end() ? nullptr : it->second.data();
}

bool PanelWindowRegistry::raise(std::uint64_t panel) const {
    QQuickWindow* window = window_of(panel);
    // A closed window can live on hidden until it is deleted; it counts as not open.
    if (!window || !window->isVisible()) return false;
    window->raise();
    window->requestActivate();
    return true;
}

void PanelWindowRegistry::record(std::uint64_t panel, QQuickWindow* window) {
    windows_.insert_or_assign(panel, QPointer<QQuickWindow>(window));
}

void PanelWindowRegistry::move(std::uint64_t old_panel, std::uint64_t new_panel) {
    auto it = windows_.find(old_panel);
    if (it == windows_.end()) return;
    // Copied out first, because the erase invalidates `it`.
    QPointer<QQuickWindow> window = it->second;
    windows_.erase(it);
    windows_.insert_or_assign(new_panel, window);
}

}  // namespace zyv::panel_api
