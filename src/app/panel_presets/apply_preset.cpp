#include "app/panel_presets/apply_preset.h"

#include <QTimer>

#include <string_view>

#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "base/log.h"
#include "core/panel/dock_state.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/tab_panel.h"
#include "panel_api/panel_settings/preset_origins.h"
#include "panel_api/panel_settings/presets_block.h"
#include "panels/catalog/panel_from_preset.h"
#include "panels/composite/container.h"
#include "panels/composite/host_registry.h"

namespace zyv::workspace {

namespace {

constexpr std::string_view kTarget = "zyv::workspace";

// The old panel leaves the group it sat in; false when it is no longer there.
bool take_out_of_group(dock::TabPanel& group, std::uint64_t old_panel) {
    for (const auto& p : group.panels())
        if (p->panel_id() == old_panel) {
            dock::PanelPtr held = p;
            group.remove_panel(held);
            return true;
        }
    return false;
}

struct Found {
    Workspace* workspace = nullptr;
    std::shared_ptr<dock::TabPanel> group;
    std::size_t position = 0;
};

// The tab group holding the panel, and the main window whose dock it is in.
Found find_in_group(const panel_api::PanelView& panel) {
    if (!panel.host()) return {};
    auto group = std::dynamic_pointer_cast<dock::TabPanel>(panel.host()->lock());
    auto area = group ? group->dock_area().lock() : nullptr;
    if (!area) return {};
    const auto& panels = group->panels();
    std::size_t position = 0;
    while (position < panels.size() && panels[position]->panel_id() != panel.panel_id()) ++position;
    if (position == panels.size()) return {};
    for (Workspace* ws : workspace_windows())
        if (ws->dock_area() == area) return {ws, group, position};
    return {};
}

// The main window whose dock holds the container that holds the panel.
Workspace* find_by_container(std::uint64_t panel) {
    if (!panels::composite::composite_host_of(panel)) return nullptr;
    for (Workspace* ws : workspace_windows()) {
        if (!ws->context().tab_hosts) continue;
        for (const auto& host : ws->context().tab_hosts->live()) {
            auto group = std::dynamic_pointer_cast<dock::TabPanel>(host);
            if (!group) continue;
            for (const auto& p : group->panels())
                if (panels::composite::lies_within(p, panel)) return ws;
        }
    }
    return nullptr;
}

bool origin_is_the_preset(const core::PanelPreset& origin, const core::PanelPreset& preset) {
    return origin.name == preset.name && panel_api::same_json(origin.panel, preset.panel);
}

}  // namespace

bool swap_in_preset_panel(const std::shared_ptr<dock::DockArea>& area, PresetSwap swap) {
    if (!area) return false;
    auto made = panels::panel_from_preset_state(swap.request.preset, area->handle());
    if (!made) return false;
    bool found = false;
    if (swap.in_group) {
        if (auto group = swap.group.lock()) {
            group->insert_panel_at(made, swap.position);
            found = take_out_of_group(*group, swap.old_panel);
        }
    } else if (auto holder = panels::composite::composite_host_of(swap.old_panel)) {
        found = holder->replace_child && holder->replace_child(swap.old_panel, made);
    }
    if (!found) {
        base::log_debug(kTarget, "panel presets: {} left its slot before {} applied",
                        swap.old_panel, swap.request.preset.name);
        return false;
    }
    // A picked preset is recorded as the state the new panel writes, so it
    // matches the panel's own dump until something changes. An origin other
    // than the preset applied (Reset hands back the one the panel had when
    // its window opened) is restored as it was: the state put back need not
    // be that preset's.
    auto origin = std::move(swap.request.origin);
    if (origin && origin_is_the_preset(*origin, swap.request.preset))
        if (auto json = core::dock::panel_state_serialize(made->dump_state()))
            origin->panel = std::move(*json);
    panel_api::move_preset_origin(swap.old_panel, made->panel_id(), std::move(origin));
    if (swap.done) swap.done(made);
    return true;
}

void apply_panel_preset(std::shared_ptr<panel_api::PanelView> panel,
                        panel_api::PresetApplyRequest request, panel_api::PanelContext,
                        panel_api::PanelReplaced done) {
    if (!panel) return;
    PresetSwap swap;
    swap.old_panel = panel->panel_id();
    swap.request = std::move(request);
    swap.done = std::move(done);
    Found found = find_in_group(*panel);
    if (found.workspace) {
        swap.group = found.group;
        swap.in_group = true;
        swap.position = found.position;
    } else {
        found.workspace = find_by_container(swap.old_panel);
    }
    if (!found.workspace) {
        base::log_debug(kTarget, "panel presets: no main window holds {}", swap.old_panel);
        return;
    }
    Workspace* ws = found.workspace;
    // After the current event, and only while the window lives.
    QTimer::singleShot(0, ws, [ws, swap = std::move(swap)]() mutable {
        swap_in_preset_panel(ws->dock_area(), std::move(swap));
    });
}

}  // namespace zyv::workspace
