#pragma once
// One node of a dock tree as a build returns it: a split, a tab group, free
// tiles or a bare panel, with the container that draws it. Only the
// container is live: splits and drops change the containers, never the
// lists a build returned, so every walk below goes through the containers.
// UI thread.

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "base/result.h"
#include "dock/geometry.h"
#include "dock/tree/tiles.h"

namespace zyv::dock {

class DockArea;
class StackPanel;
class TabPanel;
struct DockItem;

struct SplitItem {
    Axis axis = Axis::horizontal;
    std::vector<DockItem> items;
    std::vector<std::optional<float>> sizes;
    std::shared_ptr<StackPanel> view;
};
struct TabsItem {
    std::vector<PanelPtr> items;
    std::shared_ptr<TabPanel> view;
};
struct PanelItem {
    PanelPtr view;
};
struct TilesItem {
    std::vector<TileItem> items;
    std::shared_ptr<Tiles> view;
};

struct DockItem {
    std::variant<SplitItem, TabsItem, PanelItem, TilesItem> node;

    /// A split of the items with the size at the same index (none past the
    /// end of `sizes`).
    static DockItem split(Axis axis, std::vector<DockItem> items,
                          std::vector<std::optional<float>> sizes,
                          const std::weak_ptr<DockArea>& area);
    /// A tab group holding the panels in order, the last one active.
    static DockItem tabs(std::vector<PanelPtr> panels, const std::weak_ptr<DockArea>& area);
    /// Free tiles: each tab-group item at the meta of the same index; other
    /// items are left out. Fails, building nothing, unless there are as many
    /// metas as items.
    static base::Result<DockItem> tiles(std::vector<DockItem> items,
                                        const std::vector<core::dock::TileMeta>& metas,
                                        const std::weak_ptr<DockArea>& area);

    const SplitItem* as_split() const { return std::get_if<SplitItem>(&node); }
    const TabsItem* as_tabs() const { return std::get_if<TabsItem>(&node); }
    const TilesItem* as_tiles() const { return std::get_if<TilesItem>(&node); }
    const PanelItem* as_panel() const { return std::get_if<PanelItem>(&node); }

    /// The item as a panel view: its container, or the bare panel.
    PanelPtr view() const;
    void remove_panel(const PanelPtr& panel) const;
    void set_collapsed(bool collapsed) const;
    /// The panel that takes drops at a window point, or none.
    PanelPtr panel_at(Point point) const;
};

/// The walks over live containers that the items delegate to.
void remove_panel_in(const PanelPtr& view, const PanelPtr& panel);
void set_collapsed_in(const PanelPtr& view, bool collapsed);
PanelPtr panel_at_in(const PanelPtr& view, Point point);
/// The panel of a tab group that takes part in drop targeting at a point.
PanelPtr group_panel_at(const TabPanel& group, Point point);

}  // namespace zyv::dock
