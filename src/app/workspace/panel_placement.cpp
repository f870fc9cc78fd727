#include "app/workspace/panel_placement.h"

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include <string_view>

#include "app/workspace/workspace.h"
#include "core/settings/preset_pools.h"
#include "core/store/record_helpers.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/invalid_panel.h"
#include "dock/tree/stack_panel.h"
#include "dock/tree/tab_panel.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/windows/panel_windows.h"
#include "panels/catalog/panel_catalog.h"
#include "panels/catalog/panel_from_preset.h"
#include "panels/catalog/plugin_groups.h"

namespace zyv::workspace {

namespace {

constexpr float kStripHeight = 52.0f;

bool shows_a_panel(const dock::TabPanel& group) {
    for (const auto& panel : group.panels())
        if (panel->visible()) return true;
    return false;
}

float area_of(const panel_api::TabHost& host) {
    const auto* group = dynamic_cast<const dock::TabPanel*>(&host);
    return group ? group->content_bounds().width * group->content_bounds().height : 0;
}

// The tab group a new tab goes to: the roomiest visible one, so a panel never
// lands in a thin strip (a seek bar of 40 px) because that strip is the
// primary group or was made last. Among equals (nothing laid out yet) the
// primary group when it shows a panel, else the newest.
std::shared_ptr<panel_api::TabHost> roomiest_group(const std::shared_ptr<dock::TabPanel>& primary,
                                                   const panel_api::TabHosts* hosts) {
    std::shared_ptr<panel_api::TabHost> best;
    float best_area = -1;
    if (hosts)
        for (const auto& host : hosts->live()) {
            if (!host->is_visible()) continue;
            if (const float area = area_of(*host); area >= best_area) {
                best = host;
                best_area = area;
            }
        }
    if (primary && shows_a_panel(*primary) && area_of(*primary) >= best_area) return primary;
    return best;
}

// A row has room for a new panel when it is at least this tall: the rows of
// controls (a seek bar, the transport row) are 40 to 60 px, and a visualizer
// squeezed into one of them shows nothing a user can make out.
constexpr float kRoomyRow = 64.0f;

float along(const dock::StackPanel& stack, const dock::Rect& r) {
    return stack.axis() == dock::Axis::horizontal ? r.width : r.height;
}

float across(const dock::StackPanel& stack, const dock::Rect& r) {
    return stack.axis() == dock::Axis::horizontal ? r.height : r.width;
}

// An equal share of a split's laid-out length for one more child, never less
// than `least`; none before the split has been laid out, when the split's
// own fit decides.
std::optional<float> share_of(const dock::StackPanel& stack, float least) {
    const float length = along(stack, stack.state().bounds());
    if (!(length > 0)) return std::nullopt;
    const auto n = float(stack.stack_panel_children().size() + 1);
    return std::max(least, length / n);
}

bool in_tree(const RootHandles& handles, const dock::StackPanel& row) {
    return row.parent() || handles.root_stack->index_of_panel(row);
}

bool is_control_kind(std::string_view kind) {
    const panels::CatalogGroup* group = panels::panel_catalog_group(kind);
    return group && group->label == "panel-catalog-group-controls";
}

// A row of controls (track info, playback, volume, …) is the window's
// transport: each piece needs the width it has, so another kind squeezed in
// beside them cuts them and itself however tall the row is.
bool holds_controls(const dock::StackPanel& row) {
    for (const auto& child : row.stack_panel_children())
        if (const auto group = std::dynamic_pointer_cast<dock::TabPanel>(child))
            for (const auto& panel : group->panels())
                if (is_control_kind(panel->panel_name())) return true;
    return false;
}

// A row not laid out yet has no height to judge: it is taken as it is.
bool roomy(const dock::StackPanel& row, bool control) {
    if (!control && holds_controls(row)) return false;
    const float height = across(row, row.state().bounds());
    return !(height > 0) || height >= kRoomyRow;
}

// The row a new side group joins: the side row while it is out of the tree
// (it joins the root with its share) or tall enough and, unless the panel is
// a control itself, free of controls; else the last row of the root that
// is; null when none is.
std::shared_ptr<dock::StackPanel> row_with_room(const RootHandles& handles, bool control) {
    if (!in_tree(handles, *handles.row) || roomy(*handles.row, control)) return handles.row;
    const auto& children = handles.root_stack->stack_panel_children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto row = std::dynamic_pointer_cast<dock::StackPanel>(*it))
            if (row->axis() == handles.row->axis() && roomy(*row, control)) return row;
    return nullptr;
}

std::shared_ptr<dock::TabPanel> group_of_one(Workspace& workspace, PanelPtr panel) {
    dock::DockItem item = dock::DockItem::tabs({std::move(panel)}, workspace.dock_area()->handle());
    return item.as_tabs()->view;
}

}  // namespace

void place_panel(Workspace& workspace, PanelPtr panel, std::uint8_t placement) {
    switch (placement) {
        case 0: add_panel_as_tab(workspace, std::move(panel)); break;
        case 1: add_panel_in_side_stack(workspace, std::move(panel)); break;
        default: add_panel_as_strip(workspace, std::move(panel)); break;
    }
}

void place_panel_by_kind(Workspace& workspace, PanelPtr panel) {
    const panels::CatalogItem* item = panels::panel_catalog_item(panel->panel_name());
    place_panel(workspace, std::move(panel), item ? std::uint8_t(item->placement) : 0);
}

void add_panel_as_tab(Workspace& workspace, PanelPtr panel) {
    const RootHandles& handles = workspace.handles();
    auto target = roomiest_group(handles.main_tabs, workspace.context().tab_hosts.data());
    if (target && target != handles.main_tabs) {
        target->add_panel(std::move(panel), true);
        return;
    }
    // The primary group: closing the last panel takes it out of the tree,
    // while it still counts as shown, so it is put back first. A group
    // already in the tree stays where it is (a child learns its parent one
    // step after it is inserted, so the root is asked too).
    if (!handles.main_tabs->stack_panel() &&
        !handles.root_stack->index_of_panel(*handles.main_tabs))
        handles.root_stack->add_panel(handles.main_tabs, std::nullopt);
    handles.main_tabs->add_panel(std::move(panel));
}

void add_panel_in_side_stack(Workspace& workspace, PanelPtr panel) {
    const RootHandles& handles = workspace.handles();
    std::shared_ptr<dock::StackPanel> row =
        row_with_room(handles, is_control_kind(panel->panel_name()));
    if (!row) {
        // No row is tall enough: the panel starts a row of its own below them,
        // where the next ones join it.
        row = dock::StackPanel::create(handles.row->axis(), workspace.dock_area()->handle());
        handles.root_stack->add_panel(row, share_of(*handles.root_stack, 0));
    } else if (!in_tree(handles, *row)) {
        handles.root_stack->add_panel(row, share_of(*handles.root_stack, 0));
    }
    const auto min = panel->min_size();
    const float least = row->axis() == dock::Axis::horizontal ? min.width : min.height;
    const auto length = share_of(*row, least);
    row->add_panel(group_of_one(workspace, std::move(panel)), length);
}

void add_panel_as_strip(Workspace& workspace, PanelPtr panel) {
    workspace.handles().root_stack->insert_panel(group_of_one(workspace, std::move(panel)), 0,
                                                 kStripHeight);
}

void add_panel_to_workspace(Workspace& workspace, const core::Json& state, bool pop_out,
                            const std::string& name) {
    PanelPtr panel = panels::panel_from_preset_state(core::PanelPreset{name, state},
                                                     workspace.dock_area()->handle());
    if (!panel) return;
    if (pop_out) {
        panel_api::pop_out_panel(std::move(panel), workspace.context());
        return;
    }
    // The kind is read from the stored state: a placeholder of a kind this
    // build lacks goes where that kind would go.
    const auto kind = core::panel_name_of(core::PanelPreset{name, state});
    const panels::CatalogItem* item = kind ? panels::panel_catalog_item(*kind) : nullptr;
    place_panel(workspace, std::move(panel), item ? std::uint8_t(item->placement) : 0);
}

namespace {

PanelPtr new_catalog_panel(Workspace& workspace, const panels::CatalogItem& item) {
    return item.constructor(workspace.context(), &workspace, workspace.window_id());
}

}  // namespace

void add_catalog_panel(Workspace& workspace, const std::string& kind) {
    const panels::CatalogItem* item = panels::panel_catalog_item(kind);
    if (!item || !item->built()) return;
    place_panel(workspace, new_catalog_panel(workspace, *item), std::uint8_t(item->placement));
}

void open_catalog_panel_window(Workspace& workspace, const std::string& kind) {
    const panels::CatalogItem* item = panels::panel_catalog_item(kind);
    if (!item || !item->built()) return;
    panel_api::pop_out_panel(new_catalog_panel(workspace, *item), workspace.context());
}

void add_preset_panel(Workspace& workspace, bool global, const std::string& name, bool own_window) {
    PanelPtr panel = panels::panel_from_named_preset(global, name, workspace.dock_area()->handle());
    if (!panel) return;
    if (own_window) {
        panel_api::pop_out_panel(std::move(panel), workspace.context());
        return;
    }
    // A stand-in for a kind this build lacks goes where that kind would go.
    const auto* stand_in = dynamic_cast<const dock::InvalidPanel*>(panel.get());
    const std::string kind = stand_in ? stand_in->name() : panel->panel_name();
    const panels::CatalogItem* item = panels::panel_catalog_item(kind);
    place_panel(workspace, std::move(panel), item ? std::uint8_t(item->placement) : 0);
}

void add_declared_panel(Workspace& workspace, const std::string& plugin, const std::string& name,
                        bool own_window) {
    const auto preset = panels::find_plugin_panel(plugin, name);
    if (!preset) return;
    add_panel_to_workspace(workspace, preset->panel, own_window, preset->name);
}

}  // namespace zyv::workspace
