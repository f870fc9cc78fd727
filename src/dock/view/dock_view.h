#pragma once
// The item that draws one dock area: before each frame it runs the layout
// pass and places the items of every group, seam, tile and highlight at the
// rectangles the pass gave, and the panels' own items inside their groups.
// A panel's item is made once, the first time the panel is shown, and is
// moved (reparented) with the panel; it goes only when the panel leaves the
// tree. Pointer input over the dock goes to the area's DockPointer; a press
// the dock does not take reaches the panel as usual. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "dock/layout/dock_layout.h"
#include "dock/layout/dock_pointer.h"
#include "dock/view/panel_host.h"

namespace zyv::dock {

class DockArea;
class GroupView;
class GroupSurface;
class SeamItem;

class DockView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DockView(QQuickItem* parent = nullptr);
    ~DockView() override;

    void set_area(std::shared_ptr<DockArea> area);
    const std::shared_ptr<DockArea>& area() const { return area_; }
    /// The layout pass and the placing of every item, now (otherwise it runs
    /// before the next frame after a change).
    void relayout_now();
    const DockFrame& frame() const { return frame_; }
    DockPointer& pointer() { return *pointer_; }

    /// The item drawing a panel (its frame around the panel's own view), or
    /// null while the panel was never shown.
    QQuickItem* panel_item(std::uint64_t panel_id) const;
    QQuickItem* group_item(const TabPanel& group) const;
    std::size_t panel_items_made() const { return panel_items_made_; }

protected:
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    // Escape while a tab drag or a carry runs, wherever the keys are.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private Q_SLOTS:
    /// A canvas scroll bar asks for an offset along its direction.
    void canvas_bar_scrolled(double offset);

private:
    struct GroupItems {
        std::unique_ptr<GroupView> view;
        GroupSurface* item = nullptr;
    };

    bool handle_mouse(QMouseEvent* event, bool from_child);
    /// Whether the item sits in a "context-menu" element, which opens its
    /// own menu on a right press.
    bool opens_own_menu(const QQuickItem* item) const;
    /// Whether an element under the scene point has `keepsAltDrag` true: it
    /// takes a left press with Alt held for a drag of its own.
    bool keeps_alt_drag(QPointF scene) const;
    /// `marks` off for a right press: the marks of a tab bar's hidden ends
    /// take only the primary button.
    Hit resolve_hit(Point p, bool marks = true) const;
    /// An item of `component` inside `parent` (this view when null).
    /// `prepare` runs on the new item before its bindings first do.
    QQuickItem* make(QQmlComponent& component, const QVariantMap& properties,
                     QQuickItem* parent = nullptr,
                     const std::function<void(QQuickItem*)>& prepare = {});
    QQmlComponent& component(std::unique_ptr<QQmlComponent>& slot, const char* file);
    GroupItems& group_items(const GroupFrame& frame, bool drag_over_empty);
    /// The panel's item, made inside `holder` at the size of `rect` when new.
    QQuickItem* ensure_panel_item(const PanelPtr& panel, QQuickItem* holder, const Rect& rect);
    void place_items();
    void place_overlay();
    /// Tells each split's and canvas's ground, group and bare panel what it
    /// lies on (see design/state/grounds.h), and which splits' grounds are
    /// hidden under opaque ones. After placing, and when the theme moves.
    void lay_grounds();
    QQuickItem* pooled(std::vector<QQuickItem*>& pool, std::size_t i,
                       std::unique_ptr<QQmlComponent>& slot, const char* file);
    void open_menu(const std::shared_ptr<TabPanel>& group, const PanelPtr& panel, Point at);
    void focus_handle(std::uint64_t handle);
    void follow_window_theme();

    std::shared_ptr<DockArea> area_;
    std::unique_ptr<DockPointer> pointer_;
    DockFrame frame_;
    QMetaObject::Connection redraw_link_, focus_link_, theme_link_, keys_link_;
    std::unordered_map<std::uint64_t, GroupItems> groups_;
    std::unordered_map<std::uint64_t, QPointer<QQuickItem>> panels_;
    std::size_t panel_items_made_ = 0;
    QQuickItem* parking_ = nullptr;  // holds the items of panels not shown now
    std::vector<SeamItem*> seams_;
    std::vector<QQuickItem*> tiles_, canvases_, stacks_, canvas_bars_;
    QQuickItem* drop_zone_ = nullptr;
    QQuickItem* carry_overlay_ = nullptr;
    QQuickItem* preview_ = nullptr;
    QPointer<QObject> menu_;
    // What the open menu acts on: it closes when either leaves the tree.
    std::uint64_t menu_group_ = 0;
    std::optional<std::uint64_t> menu_panel_;
    std::unique_ptr<QQmlComponent> title_component_, extras_component_, toggles_component_,
        tile_component_, canvas_component_, stack_component_, zone_component_, carry_component_,
        preview_component_, menu_component_, canvas_bar_component_;
    ViewComponents view_components_;
    bool flags_seen_[4] = {};
};

}  // namespace zyv::dock
