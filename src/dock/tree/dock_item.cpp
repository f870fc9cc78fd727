/*
 * Builds dock tree nodes and walks the live containers beneath them. Each builder creates a
 * container, fills it, and then moves it into the returned item. The walks tell containers apart
 * by dynamic_cast: a split recurses into its children, while groups and tiles are handled
 * directly. The DockItem methods enter these walks with their own view.
 */
#include "dock/tree/dock_item.h"

#include <fmt/format.h>

#include "dock/tree/stack_panel.h"
#include "dock/tree/tab_panel.h"

namespace zyv::dock {

// Gives item i the size at i: with three items and sizes {200}, the first gets 200 and the split
// works out the others.
DockItem DockItem::split(Axis axis, std::vector<DockItem> items,
                         std::vector<std::optional<float>> sizes,
                         const std::weak_ptr<DockArea>& area) {
    auto stack = StackPanel::create(axis, area);
    for (std::size_t i = 0; i < items.size(); ++i)
        stack->add_panel(items[i].view(), i < sizes.size() ? sizes[i] : std::nullopt);
    return DockItem{SplitItem{axis, std::move(items), std::move(sizes), std::move(stack)}};
}

DockItem DockItem::tabs(std::vector<PanelPtr> panels, const std::weak_ptr<DockArea>& area) {
    auto group = TabPanel::create(area);
    // Each added panel is made active in turn, which leaves the last one so.
    for (const auto& p : panels) group->add_panel_with_active(p, true);
    return DockItem{TabsItem{std::move(panels), std::move(group)}};
}

base::Result<DockItem> DockItem::tiles(std::vector<DockItem> items,
                                       const std::vector<core::dock::TileMeta>& metas,
                                       const std::weak_ptr<DockArea>& area) {
    if (items.size() != metas.size())
        return base::fail(base::Error(
            fmt::format("tiles hold {} panels but {} places", items.size(), metas.size())));
    auto tiles = Tiles::create(area);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TabsItem* tabs = items[i].as_tabs();
        // A skipped item still uses up its meta, so the rest keep their own places.
        if (!tabs) continue;
        tiles->add_item(TileItem{tabs->view->panel_id(), tabs->view, from_bounds(metas[i].bounds),
                                 metas[i].z_index});
    }
    // Braces evaluate left to right, so the tile list is read before the pointer is moved from.
    return DockItem{TilesItem{tiles->tiles(), std::move(tiles)}};
}

PanelPtr DockItem::view() const {
    return std::visit(
        [](const auto& n) -> PanelPtr {
            using T = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<T, PanelItem>)
                return n.view;
            else
                return n.view;
        },
        node);
}

void DockItem::remove_panel(const PanelPtr& panel) const {
    remove_panel_in(view(), panel);
}
void DockItem::set_collapsed(bool collapsed) const {
    set_collapsed_in(view(), collapsed);
}
PanelPtr DockItem::panel_at(Point point) const {
    return panel_at_in(view(), point);
}

void remove_panel_in(const PanelPtr& view, const PanelPtr& panel) {
    if (!view || !panel) return;
    if (auto* group = dynamic_cast<TabPanel*>(view.get())) {
        // Only the group that holds it: the others would unzoom and tell
        // the panel it left them.
        if (group->holds(*panel)) group->remove_panel(panel);
    } else if (auto* stack = dynamic_cast<StackPanel*>(view.get())) {
        // Walks a copy: a nested split emptied by the removal takes itself out of this one's list
        // during the loop.
        const auto children = stack->stack_panel_children();
        for (const auto& child : children) remove_panel_in(child, panel);
        // The panel may itself be a group or split directly below; otherwise this finds nothing.
        stack->remove_panel(*panel);
    } else if (auto* tiles = dynamic_cast<Tiles*>(view.get())) {
        tiles->remove(*panel);
    }
}

void set_collapsed_in(const PanelPtr& view, bool collapsed) {
    if (!view) return;
    if (auto* group = dynamic_cast<TabPanel*>(view.get())) {
        group->set_collapsed(collapsed);
    } else if (auto* stack = dynamic_cast<StackPanel*>(view.get())) {
        const auto children = stack->stack_panel_children();
        for (const auto& child : children) set_collapsed_in(child, collapsed);
    } else if (!dynamic_cast<Tiles*>(view.get())) {
        // A bare panel has nothing to fold, so it is made inactive or active instead; tiles stay
        // as they are.
        view->set_active(!collapsed);
    }
}

PanelPtr group_panel_at(const TabPanel& group, Point point) {
    if (!group.painted_bounds().contains(point)) return nullptr;
    // A panel takes part in drop targeting while it is shown.
    if (auto active = group.active_panel()) return active;
    // With no active panel the first visible one stands in.
    for (const auto& p : group.panels())
        if (p->visible()) return p;
    return nullptr;
}

PanelPtr panel_at_in(const PanelPtr& view, Point point) {
    if (!view) return nullptr;
    if (auto* group = dynamic_cast<TabPanel*>(view.get())) return group_panel_at(*group, point);
    if (auto* stack = dynamic_cast<StackPanel*>(view.get())) {
        for (const auto& child : stack->stack_panel_children())
            if (auto found = panel_at_in(child, point)) return found;
        return nullptr;
    }
    if (auto* tiles = dynamic_cast<Tiles*>(view.get())) {
        const auto order = tile_paint_order(tiles->tiles());
        // Paint order is walked backwards, so where tiles overlap the one painted last gets the
        // point: for an order of {2, 0, 1}, tile 1 is asked first. A group with no panel to offer
        // lets the search go on to those below.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            auto* group = dynamic_cast<TabPanel*>(tiles->tiles()[*it].group.get());
            if (!group || !group->painted_bounds().contains(point)) continue;
            if (auto found = group_panel_at(*group, point)) return found;
        }
    }
    return nullptr;
}

}  // namespace zyv::dock
