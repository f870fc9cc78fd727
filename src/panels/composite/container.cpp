/*
 * Helpers for panel trees in which containers nest. The searches and `cover_containers()` go depth
 * first: they look at the view itself, cast it to `Container`, then recurse through `child_at()`.
 * A plain panel fails the cast and ends its branch, and so does the null of an empty place.
 */
#include "panels/composite/container.h"

#include "core/store/live_settings.h"
#include "dock/tree/dock_area.h"

namespace zyv::panels::composite {

void note_layout_edit(const std::weak_ptr<dock::DockArea>& area) {
    if (auto a = area.lock()) a->note_layout_changed();
}

core::dock::PanelState empty_slot_state() {
    return core::dock::PanelState{"", {}, core::dock::PanelPayload{core::Json(nullptr)}};
}

bool is_empty_slot(const core::dock::PanelState& state) {
    // The name alone decides; children and configuration are not looked at.
    return state.panel_name.empty();
}

bool controls_shown(const core::PanelChrome& chrome) {
    // Design mode is read at the call, so the answer can change during a container's life;
    // `controls_flipped()` watches for that.
    return core::design_mode() && !chrome.hide_controls;
}

}  // namespace zyv::panels::composite

namespace zyv::panels::composite {

bool lies_within(const PanelPtr& view, std::uint64_t panel) {
    if (!view) return false;
    if (view->panel_id() == panel) return true;
    auto* container = dynamic_cast<Container*>(view.get());
    if (!container) return false;
    for (std::size_t i = 0; i < container->place_count(); ++i)
        if (lies_within(container->child_at(i), panel)) return true;
    return false;
}

bool bring_forward_within(const PanelPtr& view, std::uint64_t panel) {
    if (!view) return false;
    if (view->panel_id() == panel) return true;
    auto* container = dynamic_cast<Container*>(view.get());
    if (!container) return false;
    for (std::size_t i = 0; i < container->place_count(); ++i)
        if (bring_forward_within(container->child_at(i), panel)) {
            // Runs after the recursion has succeeded, so the innermost container turns first: for
            // a slide in a drawer, the slide, then the drawer. Branches without the panel stay
            // untouched.
            container->bring_forward(i);
            return true;
        }
    return false;
}

PanelPtr find_kind_within(const PanelPtr& view, std::string_view kind) {
    if (!view) return nullptr;
    if (view->panel_name() == kind) return view;
    auto* container = dynamic_cast<Container*>(view.get());
    if (!container) return nullptr;
    for (std::size_t i = 0; i < container->place_count(); ++i)
        if (auto found = find_kind_within(container->child_at(i), kind)) return found;
    return nullptr;
}

void cover_containers(const PanelPtr& view, std::uint64_t by, bool covered) {
    // Casting a null pointer gives null, so empty places need no test of their own.
    auto* container = dynamic_cast<Container*>(view.get());
    if (!container) return;
    container->set_covered(by, covered);
    for (std::size_t i = 0; i < container->place_count(); ++i)
        cover_containers(container->child_at(i), by, covered);
}

}  // namespace zyv::panels::composite
