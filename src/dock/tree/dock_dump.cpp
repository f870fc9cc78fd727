/*
 * Turns a live area into state records and back. Dumping asks each container to describe itself;
 * building walks a record tree depth first, children before their container, and picks the
 * container by the kind of info in the record. Restoring chains text to record and record to tree,
 * and hands the area its new centre last.
 */
#include "dock/tree/dock_dump.h"

#include "core/json/codec.h"
#include "dock/panel_registry.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/side_dock.h"
#include "dock/tree/stack_panel.h"
#include "dock/tree/tab_panel.h"

namespace zyv::dock {

core::dock::DockAreaState dock_area_dump(const DockArea& area) {
    core::dock::DockAreaState out;
    out.version = area.version();
    out.center = area.center().view()->dump_state();
    if (auto d = area.dock(core::DockPlacement::left)) out.left_dock = d->dump();
    if (auto d = area.dock(core::DockPlacement::right)) out.right_dock = d->dump();
    if (auto d = area.dock(core::DockPlacement::bottom)) out.bottom_dock = d->dump();
    return out;
}

namespace {

// Flattens the groups built for a tabs record's children into one. Leaf records come back wrapped
// in a group each, so three saved tabs arrive as three groups and leave as one group of three.
DockItem tabs_from(std::vector<DockItem> children, std::uint64_t active_index,
                   const std::weak_ptr<DockArea>& area) {
    // A lone child needs no second wrapping and is returned as built.
    if (children.size() == 1) return std::move(children.front());
    std::vector<PanelPtr> views;
    for (const auto& child : children)
        if (const TabsItem* tabs = child.as_tabs())
            for (const auto& p : tabs->view->panels()) views.push_back(p);
    DockItem item = DockItem::tabs(std::move(views), area);
    // Building leaves the last panel active, so the saved index is set afterwards: with three
    // panels and index 0, the choice moves from 2 to 0.
    item.as_tabs()->view->set_active_ix(static_cast<std::size_t>(active_index));
    return item;
}

}  // namespace

base::Result<DockItem> dock_item_from_state(const core::dock::PanelState& state,
                                            const std::weak_ptr<DockArea>& area) {
    std::vector<DockItem> children;
    children.reserve(state.children.size());
    for (const auto& child : state.children) {
        auto built = dock_item_from_state(child, area);
        // One failed child fails the whole tree; siblings built so far are dropped with the
        // vector.
        if (!built) return base::fail(built.error());
        children.push_back(std::move(*built));
    }
    if (const auto* stack = std::get_if<core::dock::StackInfo>(&state.info)) {
        // A split takes only groups and splits; building it around anything
        // else would drop that child, and the whole record with it at the next
        // save, so the record fails and the caller keeps it.
        for (const auto& child : children)
            if (!child.as_tabs() && !child.as_split())
                return base::fail(base::Error("Panel must be a `TabPanel` or `StackPanel`"));
        std::vector<std::optional<float>> sizes(stack->sizes.begin(), stack->sizes.end());
        DockItem item = DockItem::split(stack->axis == 0 ? Axis::horizontal : Axis::vertical,
                                        std::move(children), std::move(sizes), area);
        if (stack->seams)
            item.as_split()->view->set_seam_override(*stack->seams ? core::SeamsSetting::on
                                                                   : core::SeamsSetting::off);
        return item;
    }
    if (const auto* tabs = std::get_if<core::dock::TabsInfo>(&state.info))
        return tabs_from(std::move(children), tabs->active_index, area);
    if (const auto* tiles = std::get_if<core::dock::TilesInfo>(&state.info))
        return DockItem::tiles(std::move(children), tiles->metas, area);
    // Container names without matching info give an empty container, and must be caught before the
    // registry is asked for a panel kind.
    if (state.panel_name == "TabPanel") return DockItem::tabs({}, area);
    if (state.panel_name == "StackPanel") return DockItem::split(Axis::horizontal, {}, {}, area);
    // A leaf gets a group of its own, since splits and tiles take groups; tabs_from unpacks it
    // again under a tabs record.
    PanelPtr panel = build_registered_panel(state.panel_name, area, state, state.info);
    return DockItem::tabs({std::move(panel)}, area);
}

// An empty text means the encoding failed.
std::string dock_dump_text(const DockArea& area) {
    auto text = core::to_pretty(dock_area_dump(area));
    return text ? *text : std::string();
}

base::Result<core::dock::DockAreaState> read_dock_dump(std::string_view text) {
    return core::from_text<core::dock::DockAreaState>(text);
}

base::Result<> restore_dock_center(DockArea& area, std::string_view text) {
    auto state = read_dock_dump(text);
    if (!state) return base::fail(state.error());
    auto item = dock_item_from_state(state->center, area.handle());
    if (!item) return base::fail(item.error());
    // Replaces the centre alone; side docks and version in the text are read but not applied.
    area.set_center(std::move(*item));
    return {};
}

}  // namespace zyv::dock
