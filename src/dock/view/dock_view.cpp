/*
 * Shows a dock area as Qt Quick items and feeds mouse, wheel and Escape input back to it. Whatever
 * changes the picture calls polish(); before the next frame the area is laid out into frame_, and
 * items are created, moved, hidden or deleted to match it. Groups and panels keep their items by
 * panel id, while seams, tile frames, canvases, scroll bars and split grounds reuse pooled items
 * by index. Mouse events, whether seen through the child filter or received directly, are resolved
 * against the same frame_ and passed to the DockPointer, so input follows what was last laid out.
 */
#include "dock/view/dock_view.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "base/log.h"
#include "dock/cover.h"
#include "dock/dock_flags.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/side_dock.h"
#include "dock/tree/stack_panel.h"
#include "dock/view/group_surface.h"
#include "dock/view/group_view.h"
#include "dock/view/panel_host.h"
#include "dock/view/seam_item.h"
#include "dock/view/tab_strip.h"
#include "panel_api/menu/menu_model.h"
#include "panel_kit/chrome/window_edges.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/theme/panel_scope_item.h"
#include "panel_kit/theme/theme.h"
#include "panel_kit/theme/window_theme_state.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::dock {

namespace {

constexpr std::string_view kTarget = "zyv::dock";
// Each tile takes a step of 2 above kTileZ so that its group and its frame fit in between: the
// first tile has them at 11 and 11.5, the second at 13 and 13.5.
constexpr qreal kGroupZ = 1, kSeamZ = 3, kTileZ = 10, kOverlayZ = 1000;

void set_geometry(QQuickItem* item, const Rect& r) {
    item->setPosition({r.x, r.y});
    item->setSize({r.width, r.height});
}

// Buttons other than these three give nothing, and handle_mouse() then leaves their presses and
// releases alone.
std::optional<MouseButton> to_button(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return MouseButton::left;
        case Qt::MiddleButton: return MouseButton::middle;
        case Qt::RightButton: return MouseButton::right;
        default: return std::nullopt;
    }
}

Buttons to_buttons(Qt::MouseButtons b) {
    return {b.testFlag(Qt::LeftButton), b.testFlag(Qt::MiddleButton), b.testFlag(Qt::RightButton)};
}

// Every group and panel in the area's trees, the zoomed one included.
void collect(const PanelPtr& view, std::unordered_set<std::uint64_t>& groups,
             std::unordered_set<std::uint64_t>& panels) {
    if (!view) return;
    if (auto* group = dynamic_cast<TabPanel*>(view.get())) {
        groups.insert(group->panel_id());
        // Every tab counts, not just the active one, so place_items() keeps the item of a panel
        // whose tab is in the background.
        for (const auto& p : group->panels()) panels.insert(p->panel_id());
    } else if (auto* stack = dynamic_cast<StackPanel*>(view.get())) {
        for (const auto& c : stack->stack_panel_children()) collect(c, groups, panels);
    } else if (auto* tiles = dynamic_cast<Tiles*>(view.get())) {
        for (const auto& t : tiles->tiles()) collect(t.group, groups, panels);
    } else {
        // Neither a group nor a container, so it is a panel standing on its own; left out here,
        // its item would be deleted at the end of place_items().
        panels.insert(view->panel_id());
    }
}

}  // namespace

DockView::DockView(QQuickItem* parent) : QQuickItem(parent) {
    setObjectName(QStringLiteral("dock-area"));
    setClip(true);
    setFlag(ItemHasContents, false);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::MiddleButton | Qt::RightButton);
    // Without this Qt never calls childMouseEventFilter(), and presses on panels would not reach
    // the dock.
    setFiltersChildMouseEvents(true);
    // A hidden place for panel items whose group's item is about to be deleted while the panels
    // themselves may live on elsewhere in the tree.
    parking_ = new QQuickItem(this);
    parking_->setObjectName(QStringLiteral("dock-parking"));
    parking_->setVisible(false);
    // Tab titles are the kinds' names in the language in force, and their
    // widths follow them.
    panel_kit::on_language_change(this, [this] { polish(); });
}

DockView::~DockView() {
    // Panel items first: they belong to panels that may outlive this view.
    // Then the groups' items, while the objects they bind to still exist.
    for (auto& [id, item] : panels_)
        if (item) delete item.data();
    for (auto& [id, entry] : groups_) delete entry.item;
    // The GroupViews go only now, after the surfaces that were built on them.
    groups_.clear();
}

// The old area's links are cut first, so its redraws no longer reach this view. The pointer is
// built anew as well, which leaves behind any drag that was under way. The area may be null: the
// pointer then exists with an empty handle, relayout_now() stops before laying out, and mouse and
// wheel events are turned away.
void DockView::set_area(std::shared_ptr<DockArea> area) {
    QObject::disconnect(redraw_link_);
    QObject::disconnect(focus_link_);
    area_ = std::move(area);
    pointer_ = std::make_unique<DockPointer>(area_ ? area_->handle() : std::weak_ptr<DockArea>{});
    pointer_->on_relayout = [this] { polish(); };
    pointer_->on_context_menu = [this](std::shared_ptr<TabPanel> group, PanelPtr panel, Point at) {
        open_menu(group, panel, at);
    };
    if (area_) {
        redraw_link_ = connect(area_.get(), &DockArea::redraw, this, [this] { polish(); });
        focus_link_ = connect(area_.get(), &DockArea::focus_requested, this,
                              [this](quint64 handle) { focus_handle(handle); });
    }
    polish();
}

void DockView::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // The layout is in this item's own coordinates, so a mere change of position does not alter
    // it.
    if (now.size() != before.size()) polish();
}

void DockView::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        follow_window_theme();
        // The filter is how eventFilter() hears Escape wherever the focus is. It is not taken off
        // a former window, but eventFilter() ignores events from any window other than the current
        // one.
        if (value.window) value.window->installEventFilter(this);
    }
}

bool DockView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != window() || !pointer_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Escape is swallowed only when the pointer had something to cancel; otherwise it goes on to
    // the focused item as usual.
    if (key->key() != Qt::Key_Escape || !pointer_->cancel(frame_)) return false;
    // The panel goes nowhere; the release that follows ends the grab.
    key->accept();
    return true;
}

// Runs each time the item enters or leaves a window. Both links belong to the former window and
// are cut before the null check, so that leaving a window also stops its signals.
void DockView::follow_window_theme() {
    QObject::disconnect(theme_link_);
    QObject::disconnect(keys_link_);
    if (!window()) return;
    // A group draws its focus frame around where the keys are: Tab moves
    // them without a layout pass.
    keys_link_ = connect(window(), &QQuickWindow::activeFocusItemChanged, this, [this] {
        if (tab_key_seen()) polish();
    });
    // Every window refresh (design mode, resize lock and seams change through
    // it) comes as a theme refresh; lay out again when a flag the drawing
    // reads has moved.
    auto* state = panel_kit::window_theme_state(window());
    theme_link_ = connect(state, &panel_kit::WindowThemeState::changed, this, [this] {
        // Same order as flags_seen_ is filled in relayout_now(), since the two arrays are compared
        // place by place. They are not stored here: the layout that polish() asks for does that.
        const bool now[4] = {dock_design_mode(), dock_resize_lock(), dock_seams(), tab_key_seen()};
        if (std::equal(std::begin(now), std::end(now), std::begin(flags_seen_))) {
            // The colours may have moved, and whether anything is beneath.
            lay_grounds();
            return;
        }
        polish();
    });
}

// Qt calls this once before rendering, so many polish() calls in one turn cost a single layout.
void DockView::updatePolish() {
    relayout_now();
}

// Lays out and places everything at once. frame_ must be renewed first, because both placing steps
// and the pointer's overlay read it. The flags are noted before the area check, so without an area
// a theme refresh still compares against current values.
void DockView::relayout_now() {
    flags_seen_[0] = dock_design_mode();
    flags_seen_[1] = dock_resize_lock();
    flags_seen_[2] = dock_seams();
    flags_seen_[3] = tab_key_seen();
    if (!area_) return;
    frame_ = layout_dock(*area_, {0, 0, static_cast<float>(width()), static_cast<float>(height())});
    place_items();
    place_overlay();
}

// Loads a QML file on first use and keeps the component in its slot. One that failed to load is
// kept too: the load error is logged once, and make() then finds it not ready and returns null.
QQmlComponent& DockView::component(std::unique_ptr<QQmlComponent>& slot, const char* file) {
    if (!slot) {
        QQmlEngine* engine = qmlEngine(this);
        slot = std::make_unique<QQmlComponent>(
            engine, QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Dock/qml/") + QLatin1String(file)));
        if (slot->isError())
            base::log_error(kTarget, "dock view: {} did not load: {}", file,
                            slot->errorString().toStdString());
    }
    return *slot;
}

// Builds an item in two halves, so that parent, initial properties and the optional prepare step
// are all in place before completeCreate() lets the bindings run. Returns null, after logging,
// when the component is not ready or its root is not an item.
QQuickItem* DockView::make(QQmlComponent& component, const QVariantMap& properties,
                           QQuickItem* parent, const std::function<void(QQuickItem*)>& prepare) {
    QObject* object = component.isReady() ? component.beginCreate(qmlContext(this)) : nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        // Qt wants each beginCreate() matched by completeCreate(), even for an object that is
        // thrown away on the next line.
        if (object) component.completeCreate();
        delete object;
        base::log_error(kTarget, "dock view: an item did not build: {}",
                        component.errorString().toStdString());
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // In the window before its bindings first run: an item placed there only
    // afterwards evaluates every themed binding a second time.
    item->setParentItem(parent ? parent : this);
    // The visual parent may change later, as when a panel moves between groups; this second,
    // QObject parent ties the item's lifetime to the view instead.
    item->setParent(this);
    component.setInitialProperties(item, properties);
    if (prepare) prepare(item);
    component.completeCreate();
    return item;
}

// Returns the pool's i-th item, building items until there is one. A failed build adds nothing to
// the pool, so the pool holds no nulls and the next layout tries again. Callers hide the items
// beyond those they used.
QQuickItem* DockView::pooled(std::vector<QQuickItem*>& pool, std::size_t i,
                             std::unique_ptr<QQmlComponent>& slot, const char* file) {
    while (pool.size() <= i) {
        QQuickItem* item = make(component(slot, file), {});
        if (!item) return nullptr;
        pool.push_back(item);
    }
    return pool[i];
}

// Finds or builds the view and surface of a group, keyed by its panel id. Only a new one is filled
// here; place_items() updates new and old ones alike afterwards, once it knows whether the focus
// is inside.
DockView::GroupItems& DockView::group_items(const GroupFrame& frame, bool drag_over_empty) {
    const std::shared_ptr<TabPanel>& group = frame.group;
    auto& entry = groups_[group->panel_id()];
    if (!entry.item) {
        entry.view = std::make_unique<GroupView>(group);
        // Filled before the item exists, so its bindings start from this
        // frame instead of all running again at the first update.
        entry.view->update(frame, drag_over_empty, false);
        // Both objects are held by smart pointers in C++; were the QML engine to take them over,
        // its garbage collector could delete them as well.
        QQmlEngine::setObjectOwnership(entry.view.get(), QQmlEngine::CppOwnership);
        QQmlEngine::setObjectOwnership(group.get(), QQmlEngine::CppOwnership);
        // The group is held weakly, as this connection must not keep it alive. The point arrives
        // in the coordinates of the group's item and is mapped to the dock's, which open_menu()
        // works in.
        connect(entry.view.get(), &GroupView::menu_requested, this,
                [this, weak = std::weak_ptr<TabPanel>(group)](qreal x, qreal y) {
                    auto g = weak.lock();
                    if (!g) return;
                    const QQuickItem* item = group_item(*g);
                    const QPointF at = item ? item->mapToItem(this, QPointF(x, y)) : QPointF(x, y);
                    open_menu(g, g->active_panel(),
                              {static_cast<float>(at.x()), static_cast<float>(at.y())});
                });
        // The surface asks for its QML pieces through this callback, so all groups share the
        // components cached in this view instead of loading the files again for each group.
        entry.item = new GroupSurface(
            entry.view.get(),
            [this](GroupSurface::Piece piece, const QVariantMap& properties, QQuickItem* parent) {
                switch (piece) {
                    case GroupSurface::Piece::title_bar:
                        return make(component(title_component_, "GroupTitleBar.qml"), properties,
                                    parent);
                    case GroupSurface::Piece::bar_toggles:
                        return make(component(toggles_component_, "GroupBarToggles.qml"),
                                    properties, parent);
                    case GroupSurface::Piece::bar_extras: break;
                }
                return make(component(extras_component_, "GroupBarExtras.qml"), properties, parent);
            },
            QRectF(frame.root.x, frame.root.y, frame.root.width, frame.root.height), this);
        QQmlEngine::setObjectOwnership(entry.item, QQmlEngine::CppOwnership);
    }
    return entry;
}

QQuickItem* DockView::ensure_panel_item(const PanelPtr& panel, QQuickItem* holder,
                                        const Rect& rect) {
    auto& slot = panels_[panel->panel_id()];
    // The slot is a guarded pointer: if the item was destroyed by someone else it reads as null,
    // and a new one is made.
    if (slot) return slot;
    // Its place, size and look are given before the panel's view is made, so
    // the view is laid out and themed once. Owned by the view: the item moves
    // between groups, and groups go.
    PanelHost* item = make_panel_host(panel, qmlContext(this), holder ? holder : this,
                                      {rect.width, rect.height}, view_components_);
    item->setParent(this);
    slot = item;
    ++panel_items_made_;
    return item;
}

// Null for a panel that has not been shown yet, as items are made only when a panel is first
// active in a drawn group or stands bare.
QQuickItem* DockView::panel_item(std::uint64_t panel_id) const {
    auto it = panels_.find(panel_id);
    return it == panels_.end() ? nullptr : it->second.data();
}

QQuickItem* DockView::group_item(const TabPanel& group) const {
    auto it = groups_.find(group.panel_id());
    return it == groups_.end() ? nullptr : it->second.item;
}

// Brings the items in line with frame_. Two sets steer it: live holds what is anywhere in the
// trees, drawn what is in this frame. A group that is live but not drawn is hidden and keeps its
// item, and one that is not live is deleted. Groups are placed before dead ones are cleared, so
// that panels which changed group have already moved to their new holder.
void DockView::place_items() {
    std::unordered_set<std::uint64_t> live_groups, live_panels;
    collect(area_->center().view(), live_groups, live_panels);
    for (auto side :
         {core::DockPlacement::left, core::DockPlacement::bottom, core::DockPlacement::right})
        if (auto d = area_->dock(side)) collect(d->panel().view(), live_groups, live_panels);
    collect(area_->zoom_view(), live_groups, live_panels);
    // A menu whose group or panel is gone (a layout applied under it) would
    // act on nothing: it goes with them.
    if (menu_ &&
        (!live_groups.count(menu_group_) || (menu_panel_ && !live_panels.count(*menu_panel_)))) {
        menu_->setProperty("visible", false);
        menu_ = nullptr;
    }

    std::unordered_set<std::uint64_t> drawn;
    const QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    const DropOverlay overlay = pointer_->overlay(frame_, frame_.area);
    std::unordered_map<std::uint64_t, qreal> tile_z;
    // Maps a tile's id to its place in the frame's list, the same number that the tile frames'
    // loop below counts with, so a group and its frame land in the same z step.
    for (std::size_t i = 0; i < frame_.tiles.size(); ++i) tile_z[frame_.tiles[i].id] = i;

    for (const GroupFrame& g : frame_.groups) {
        const bool drag_over_empty = overlay.empty_space_group == g.group;
        GroupItems& entry = group_items(g, drag_over_empty);
        if (!entry.item) continue;
        drawn.insert(g.group->panel_id());
        set_geometry(entry.item, g.root);
        entry.item->setZ(g.tile ? kTileZ + 2 * tile_z[*g.tile] + 1 : kGroupZ);
        entry.item->setVisible(true);
        const bool focus_frame = tab_key_seen() && focused &&
                                 (focused == entry.item || entry.item->isAncestorOf(focused));
        entry.view->update(g, drag_over_empty, focus_frame);

        QQuickItem* holder = entry.item->active_holder();
        // Looks the items up without making them: a tab that was never shown has nothing to hide
        // and should not cost a panel view.
        for (const auto& p : g.group->panels()) {
            if (p == g.active) continue;
            if (QQuickItem* other = panel_item(p->panel_id())) other->setVisible(false);
        }
        PanelHost* shown = nullptr;
        if (g.active && holder) {
            QQuickItem* item = ensure_panel_item(g.active, holder, g.active_rect);
            if (item) {
                // The panel may have come from another group or from the parking item. Reparenting
                // only on a real change spares the scene needless work.
                if (item->parentItem() != holder) item->setParentItem(holder);
                item->setPosition({0, 0});
                item->setSize({g.active_rect.width, g.active_rect.height});
                item->setVisible(true);
                shown = qobject_cast<PanelHost*>(item);
            }
        }
        // Null when the group has no active panel or no holder, so that the surface does not keep
        // pointing at the panel shown before.
        entry.item->set_shown_panel(shown);
    }
    for (const BareFrame& b : frame_.bare) {
        if (QQuickItem* item = ensure_panel_item(b.panel, this, b.rect)) {
            // The item may still sit in a group's holder from an earlier layout, so it is brought
            // directly under the view, in whose coordinates the rectangle is given.
            item->setParentItem(this);
            set_geometry(item, b.rect);
            item->setZ(kGroupZ);
            item->setVisible(true);
        }
    }
    // Groups not drawn now keep their items hidden; groups gone from the
    // tree lose theirs, after their panels' items moved out.
    for (auto it = groups_.begin(); it != groups_.end();) {
        if (drawn.count(it->first)) {
            ++it;
            continue;
        }
        if (it->second.item) it->second.item->setVisible(false);
        if (live_groups.count(it->first)) {
            ++it;
            continue;
        }
        // Anything still inside the dying surface is parked first. A panel that is live elsewhere,
        // say as a background tab of another group, keeps its item and state this way; one that is
        // gone too is deleted in the next loop.
        for (auto& [id, item] : panels_)
            if (item && it->second.item && it->second.item->isAncestorOf(item))
                item->setParentItem(parking_);
        delete it->second.item;
        it = groups_.erase(it);
    }
    for (auto it = panels_.begin(); it != panels_.end();) {
        if (!it->second) {
            it = panels_.erase(it);
        } else if (!live_panels.count(it->first)) {
            delete it->second.data();
            it = panels_.erase(it);
        } else {
            ++it;
        }
    }

    std::size_t i = 0;
    for (const SeamFrame& s : frame_.seams) {
        if (seams_.size() <= i) seams_.push_back(new SeamItem(this));
        SeamItem* item = seams_[i++];
        set_geometry(item, s.grab);
        item->setZ(kSeamZ);
        item->setVisible(true);
        // The line is passed relative to the item, which sits at the grab area: a grab starting at
        // 396 with its line at 400 is handed on as 4.
        item->set_look({static_cast<int>(s.axis),
                        {s.line.x - s.grab.x, s.line.y - s.grab.y},
                        s.shown,
                        s.active,
                        s.resizable});
        item->setObjectName(s.dock ? QStringLiteral("resize-handle")
                                   : QStringLiteral("resizable-handle-%1").arg(s.index));
    }
    for (; i < seams_.size(); ++i) seams_[i]->setVisible(false);

    i = 0;
    for (const TileFrame& t : frame_.tiles) {
        QQuickItem* item = pooled(tiles_, i, tile_component_, "TileFrame.qml");
        if (!item) break;
        set_geometry(item, t.frame);
        // Above its own group (its border and handles show), below the next tile.
        item->setZ(kTileZ + 2 * static_cast<qreal>(i) + 1.5);
        item->setVisible(true);
        item->setProperty("barHeight", t.drag_bar.height);
        item->setProperty("handles", t.handles.has_value());
        // Counted only after the item was placed, so the number used for z above is this tile's
        // own index.
        ++i;
    }
    for (; i < tiles_.size(); ++i) tiles_[i]->setVisible(false);

    i = 0;
    for (const CanvasFrame& c : frame_.canvases) {
        QQuickItem* item = pooled(canvases_, i++, canvas_component_, "TilesCanvas.qml");
        if (!item) break;
        set_geometry(item, c.canvas);
        // One below the tiles' base, at 9: over groups and seams, under the first tile's group at
        // 11.
        item->setZ(kTileZ - 1);
        item->setVisible(true);
    }
    for (; i < canvases_.size(); ++i) canvases_[i]->setVisible(false);

    // The canvases' scroll bars lie over every tile.
    i = 0;
    // With two tiles the topmost frame is at 13.5 and the bars are at 16.
    const qreal bar_z = kTileZ + 2 * static_cast<qreal>(frame_.tiles.size()) + 2;
    for (std::size_t k = 0; k < frame_.canvases.size(); ++k) {
        const CanvasFrame& c = frame_.canvases[k];
        // A bar counts from the start of the content, the scroll position from the canvas's zero.
        // With an origin of -30 and a scroll of 0 the offset is 30; canvas_bar_scrolled() adds the
        // origin again to get back to 0.
        const Point offset{c.tiles->scroll().x - c.origin.x, c.tiles->scroll().y - c.origin.y};
        for (const bool vertical : {true, false}) {
            const std::optional<Rect>& rect = vertical ? c.vertical_bar : c.horizontal_bar;
            if (!rect) continue;
            const bool fresh = canvas_bars_.size() <= i;
            QQuickItem* item =
                pooled(canvas_bars_, i++, canvas_bar_component_, "TilesScrollBar.qml");
            if (!item) break;
            // Connected once, when the pool has just grown. Connecting at each layout would run
            // the slot several times for one drag. The signal is declared in QML, hence the
            // connection by name.
            if (fresh)
                connect(item, SIGNAL(scrollRequested(double)), this,
                        SLOT(canvas_bar_scrolled(double)));
            item->setObjectName(vertical ? QStringLiteral("tiles-vertical-scrollbar")
                                         : QStringLiteral("tiles-horizontal-scrollbar"));
            // Set again at each layout because pooled bars change hands: canvas_bar_scrolled()
            // uses the index and the direction to find what the bar scrolls now.
            item->setProperty("canvasIndex", static_cast<int>(k));
            item->setProperty("vertical", vertical);
            item->setProperty("autoHide", c.bars_auto_hide);
            item->setProperty("contentLength", vertical ? c.content.y : c.content.x);
            item->setProperty("viewLength", vertical ? c.canvas.height : c.canvas.width);
            item->setProperty("offset", vertical ? offset.y : offset.x);
            set_geometry(item, *rect);
            item->setZ(bar_z);
            item->setVisible(true);
        }
    }
    for (; i < canvas_bars_.size(); ++i) {
        canvas_bars_[i]->setVisible(false);
        // The name is cleared so that a search by object name does not come upon a bar that is out
        // of use.
        canvas_bars_[i]->setObjectName({});
    }

    i = 0;
    // A split inside another needs no ground of its own: the outer one's, of
    // the same colour, shows through. Only the outermost are drawn, as each
    // costs a fill of its whole area on every frame.
    std::vector<Rect> grounds;
    for (const auto& entry : frame_.stacks) {
        const Rect& rect = entry.second;
        // Compares only with the grounds already taken, so an inner split is left out when its
        // outer one comes earlier in the list. Nothing is lost in the other order but an extra
        // fill.
        const bool inside = std::any_of(grounds.begin(), grounds.end(), [&](const Rect& outer) {
            return outer.contains({rect.x, rect.y}) &&
                   outer.contains({rect.right(), rect.bottom()});
        });
        if (inside) continue;
        grounds.push_back(rect);
        QQuickItem* item = pooled(stacks_, i++, stack_component_, "StackBackground.qml");
        if (!item) break;
        set_geometry(item, rect);
        item->setZ(0);
        item->setVisible(true);
    }
    for (; i < stacks_.size(); ++i) stacks_[i]->setVisible(false);
    // Has to come last, since it reads the positions and visibility that were just set.
    lay_grounds();
}

// Tells each ground, group and bare panel which colour lies beneath it. It can run without a new
// layout, as it does after a theme refresh, because it takes the grounds from the visible pooled
// items and the rest from the last frame_.
void DockView::lay_grounds() {
    const auto* theme = panel_kit::theme_of(this);
    if (!theme->window_state()) return;
    // What the dock lies on: the window's clear colour while nothing draws
    // beneath, else transparent (every ground then stays as it is).
    const QColor window = theme->window_state()->ground();
    const QColor root = theme->bgRoot();
    auto inside = [](const Rect& outer, const Rect& r) {
        return outer.contains({r.x, r.y}) && outer.contains({r.right(), r.bottom()});
    };
    // The splits' grounds lie on the window; the tiles' canvas on a split's
    // ground where it sits in one; groups and bare panels on the innermost.
    struct Ground {
        Rect rect;
        QColor under, color;
        QQuickItem* item;
    };
    std::vector<Ground> grounds;
    for (QQuickItem* item : stacks_) {
        if (!item->isVisible()) continue;
        const Rect r{float(item->x()), float(item->y()), float(item->width()),
                     float(item->height())};
        grounds.push_back({r, window, theme->groundOn(root, window), item});
    }
    // Marks the border in the list: entries before it are splits, those after it canvases. The
    // loops below depend on that order.
    const std::size_t splits = grounds.size();
    for (QQuickItem* item : canvases_) {
        if (!item->isVisible()) continue;
        const Rect r{float(item->x()), float(item->y()), float(item->width()),
                     float(item->height())};
        QColor under = window;
        for (std::size_t k = 0; k < splits; ++k)
            if (inside(grounds[k].rect, r)) under = grounds[k].color;
        grounds.push_back({r, under, theme->groundOn(root, under), item});
    }
    auto under_of = [&](const Rect& r, bool tile) {
        QColor under = window;
        // The last match wins, and canvases follow the splits, so a canvas beats the split around
        // it. For a tile the search starts at the canvases and passes over the splits.
        for (std::size_t k = tile ? splits : 0; k < grounds.size(); ++k)
            if (inside(grounds[k].rect, r)) under = grounds[k].color;
        return under;
    };
    // A split's ground wholly hidden under opaque groups and panels is not
    // drawn: it would cost a fill of its whole area every frame for nothing.
    std::vector<Rect> opaque;
    for (const GroupFrame& g : frame_.groups) {
        auto it = groups_.find(g.group->panel_id());
        if (it == groups_.end() || !it->second.item) continue;
        GroupSurface* surface = it->second.item;
        surface->set_under(under_of(g.root, g.tile.has_value()));
        // Only a full alpha of 255 hides what is beneath. A group in a tile is not counted,
        // whatever its colour.
        if (!g.tile && surface->color().alpha() == 255) opaque.push_back(g.root);
    }
    for (const BareFrame& b : frame_.bare) {
        auto* host = qobject_cast<PanelHost*>(panel_item(b.panel->panel_id()));
        if (!host) continue;
        host->set_ground_under(under_of(b.rect, false));
        if (host->covers()) opaque.push_back(b.rect);
    }
    for (std::size_t k = 0; k < grounds.size(); ++k) {
        Ground& g = grounds[k];
        g.item->setProperty("under", g.under);
        // Only splits can be marked as covered; a canvas just gets the colour beneath it.
        if (k < splits) g.item->setProperty("covered", covers(opaque, g.rect));
    }
}

// Places the drop zone, the carry overlay and the drag preview, stacked in that order above
// everything else. All three are driven by the pointer's overlay, except that the carry shows for
// as long as the area has a middle drag.
void DockView::place_overlay() {
    Rect window_rect{0, 0, static_cast<float>(width()), static_cast<float>(height())};
    if (window()) {
        // The window's corner seen from this item: with the dock 40 below the window's top, the
        // origin is (0, -40).
        const QPointF origin = mapFromScene(QPointF(0, 0));
        window_rect = {static_cast<float>(origin.x()), static_cast<float>(origin.y()),
                       static_cast<float>(window()->width()),
                       static_cast<float>(window()->height())};
    }
    // The overlay takes the window's size with its origin in this item.
    const DropOverlay overlay = pointer_->overlay(frame_, window_rect);

    // Each piece is made the first time it shows, then kept: most windows
    // never see a drag.
    const auto piece = [this](QQuickItem*& slot, std::unique_ptr<QQmlComponent>& component_slot,
                              const char* file, bool wanted) -> QQuickItem* {
        // Gives null when the piece is not wanted, which skips the caller's block, but an item
        // made earlier stays hidden for the next drag. If building fails the slot stays empty and
        // is tried again.
        if (!slot && wanted) slot = make(component(component_slot, file), {});
        if (slot) slot->setVisible(wanted);
        return wanted ? slot : nullptr;
    };
    if (QQuickItem* zone =
            piece(drop_zone_, zone_component_, "DropZone.qml", overlay.zone.has_value())) {
        zone->setZ(kOverlayZ);
        set_geometry(zone, *overlay.zone);
    }
    const bool carrying = area_->middle_drag().has_value();
    if (QQuickItem* carry = piece(carry_overlay_, carry_component_, "CarryOverlay.qml", carrying)) {
        carry->setZ(kOverlayZ + 1);
        set_geometry(carry, window_rect);
        carry->setProperty("outside", overlay.outside_border);
        carry->setProperty("bandShown", overlay.band.has_value());
        if (overlay.band) {
            // The band is in the dock's coordinates while the overlay item starts at the window's
            // corner. With that corner at y -40, a band at y 100 becomes 140 inside the item.
            carry->setProperty("bandX", overlay.band->x - window_rect.x);
            carry->setProperty("bandY", overlay.band->y - window_rect.y);
            carry->setProperty("bandWidth", overlay.band->width);
            carry->setProperty("bandHeight", overlay.band->height);
        }
    }
    if (QQuickItem* preview =
            piece(preview_, preview_component_, "DragPreview.qml", overlay.preview.has_value())) {
        preview->setZ(kOverlayZ + 2);
        preview->setPosition({overlay.preview->x, overlay.preview->y});
        preview->setProperty("title",
                             overlay.preview_panel
                                 ? QString::fromStdString(overlay.preview_panel->panel_title())
                                 : QString());
    }
}

// Refines a hit in two steps. The frame's rectangles tell which element is under the point; for a
// tab bar or title bar the header item is then asked, as only it knows where its tabs and buttons
// ended up. Without a group or a header item the coarse hit stands.
Hit DockView::resolve_hit(Point p, bool marks) const {
    Hit hit = DockPointer::hit_test(frame_, p);
    const bool bar = hit.element == Element::tab_bar;
    if ((!bar && hit.element != Element::title_bar) || !hit.group) return hit;
    QQuickItem* item = group_item(*hit.group);
    QQuickItem* header = item ? item->findChild<QQuickItem*>(bar ? QStringLiteral("tab-bar")
                                                                 : QStringLiteral("title-bar"))
                              : nullptr;
    if (!header) return hit;
    const QPointF local = header->mapFromItem(this, QPointF(p.x, p.y));
    int i = 0;
    // The tab strip is asked directly in C++, any other header through its QML function hitTab,
    // which answers with the same kind of number.
    if (const auto* strip = qobject_cast<const TabStrip*>(header)) {
        i = strip->hit_tab(local, marks);
    } else {
        QVariant index;
        QMetaObject::invokeMethod(header, "hitTab", Q_RETURN_ARG(QVariant, index),
                                  Q_ARG(QVariant, local.x()), Q_ARG(QVariant, local.y()));
        i = index.toInt();
    }
    if (!bar) {
        // In a title bar only -2 changes the hit, to a button; any other answer leaves it a title
        // bar.
        if (i == -2) hit.element = Element::header_button;
        return hit;
    }
    // For a tab bar the number is a tab's index from 0, -1 means the empty part of the strip, and
    // anything lower counts as a button.
    if (i >= 0) {
        hit.element = Element::tab;
        hit.index = static_cast<std::size_t>(i);
    } else if (i == -1) {
        hit.element = Element::tab_bar_empty;
    } else {
        hit.element = Element::header_button;
    }
    return hit;
}

bool DockView::opens_own_menu(const QQuickItem* item) const {
    // The search goes up from the pressed item and stops below the dock itself, so a child of the
    // marked element counts as well.
    for (const QQuickItem* at = item; at && at != this; at = at->parentItem())
        if (at->objectName() == QLatin1String("context-menu")) return true;
    return false;
}

namespace {

// Whether a shown item under the scene point `at` below `item` keeps Alt
// drags. The item the press is delivered to first may lie over it (a panel's
// watch of every press), so the point is looked up rather than that item.
bool keeps_alt_drag_below(const QQuickItem* item, QPointF at) {
    if (!item->isVisible()) return false;
    const bool inside = item->contains(item->mapFromScene(at));
    // A clipping item cannot show children outside its bounds, so its whole branch is dropped.
    // Without clipping a child may stick out, and the search goes on even though the point missed
    // the parent.
    if (item->clip() && !inside) return false;
    if (inside && item->property("keepsAltDrag").toBool()) return true;
    for (const QQuickItem* child : item->childItems())
        if (keeps_alt_drag_below(child, at)) return true;
    return false;
}

}  // namespace

bool DockView::keeps_alt_drag(QPointF scene) const {
    return keeps_alt_drag_below(this, scene);
}

// Common path for events from children and for the dock's own. The result says whether the dock
// takes the event: for a child's event true keeps it from the child, and false lets the child
// handle it as if the dock were not there.
bool DockView::handle_mouse(QMouseEvent* event, bool from_child) {
    if (!area_) return false;
    // The scene position is used because an event seen through the filter has its local position
    // in the child's coordinates, not in the dock's.
    const QPointF local = mapFromScene(event->scenePosition());
    const Point p{static_cast<float>(local.x()), static_cast<float>(local.y())};
    const bool right_press = (event->type() == QEvent::MouseButtonPress ||
                              event->type() == QEvent::MouseButtonDblClick) &&
                             event->button() == Qt::RightButton;
    const Hit hit = resolve_hit(p, !right_press);
    bool taken = false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto button = to_button(event->button());
            if (!button) return false;
            taken = pointer_->press(frame_, hit, *button,
                                    event->modifiers().testFlag(Qt::AltModifier), p);
            // A press nothing below takes still belongs to the dock, so its
            // moves can become a carry.
            if (taken || !from_child) {
                if (!from_child || taken) grabMouse();
                taken = true;
            }
            break;
        }
        case QEvent::MouseMove: {
            const bool was = pointer_->grabbing();
            taken = pointer_->move(frame_, hit, to_buttons(event->buttons()), p);
            // The mouse is grabbed only at the moment the pointer begins to hold it. From then on
            // the moves come here directly, and the child that took the press no longer gets them.
            if (pointer_->grabbing() && !was) grabMouse();
            taken = taken || pointer_->grabbing();
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto button = to_button(event->button());
            if (!button) return false;
            taken = pointer_->release(frame_, hit, *button, p);
            // The grab is kept while another button is still down or the pointer is not done, so a
            // drag does not break off when one of two buttons comes up.
            if (!pointer_->grabbing() && event->buttons() == Qt::NoButton) ungrabMouse();
            break;
        }
        default: return false;
    }
    if (taken) event->accept();
    return taken;
}

void DockView::canvas_bar_scrolled(double offset) {
    auto* bar = qobject_cast<QQuickItem*>(sender());
    if (!bar) return;
    const auto k = static_cast<std::size_t>(bar->property("canvasIndex").toInt());
    // The index dates from the last layout that used this bar, so it is checked against the
    // present canvases.
    if (k >= frame_.canvases.size()) return;
    // Copied: the scroll may lay the frame out anew.
    const CanvasFrame c = frame_.canvases[k];
    // Starts from the present scroll so that only the bar's own axis changes.
    Point to = c.tiles->scroll();
    if (bar->property("vertical").toBool())
        to.y = c.origin.y + static_cast<float>(offset);
    else
        to.x = c.origin.x + static_cast<float>(offset);
    c.tiles->scroll_to(to, {c.canvas.width, c.canvas.height});
}

// Sees mouse events meant for the items inside the dock before they do. The early exits hand a
// press straight to the child; what remains goes to handle_mouse(), which may still let the child
// have it.
bool DockView::childMouseEventFilter(QQuickItem* item, QEvent* event) {
    // The canvas's scroll bars take their own presses and drags.
    for (QQuickItem* bar : canvas_bars_)
        if (item == bar || bar->isAncestorOf(item)) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A seam's grab reaches 4 px over the panel before it, where its
            // list's scroll bar lies: the bar's handle keeps its presses.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                panel_kit::scroll_handle_at(window(),
                                            static_cast<QMouseEvent*>(event)->scenePosition()))
                return false;
            // A right press on an element that opens its own menu (a mark on
            // a time strip) is that element's, not the panel menu's.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
                opens_own_menu(item))
                return false;
            // An Alt drag on an element that moves something of its own by it
            // (a library column's header) is that element's, not a carry.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                static_cast<QMouseEvent*>(event)->modifiers().testFlag(Qt::AltModifier) &&
                keeps_alt_drag(static_cast<QMouseEvent*>(event)->scenePosition()))
                return false;
            return handle_mouse(static_cast<QMouseEvent*>(event), true);
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return handle_mouse(static_cast<QMouseEvent*>(event), true);
        default: return QQuickItem::childMouseEventFilter(item, event);
    }
}

void DockView::mousePressEvent(QMouseEvent* event) {
    if (!handle_mouse(event, false)) event->ignore();
}
void DockView::mouseMoveEvent(QMouseEvent* event) {
    handle_mouse(event, false);
}
void DockView::mouseReleaseEvent(QMouseEvent* event) {
    handle_mouse(event, false);
}

void DockView::wheelEvent(QWheelEvent* event) {
    if (!area_) return event->ignore();
    const QPointF local = mapFromScene(event->scenePosition());
    const Hit hit = DockPointer::hit_test(
        frame_, {static_cast<float>(local.x()), static_cast<float>(local.y())});
    // Touchpads often report pixels, which are used as they are. A plain wheel reports angles,
    // where one notch is 120 and so gives 60 pixels.
    const QPoint d = event->pixelDelta().isNull() ? event->angleDelta() / 2 : event->pixelDelta();
    // Turning the wheel up gives a positive delta but must lower the scroll position, hence the
    // signs: one notch up asks for -60. Over anything but a tiles canvas the event is left for
    // others.
    if (hit.element == Element::tiles_canvas &&
        pointer_->wheel(hit, {static_cast<float>(-d.x()), static_cast<float>(-d.y())}))
        event->accept();
    else
        event->ignore();
}

// Opens the group's popup menu at a point in the dock's coordinates. A menu that is still there is
// replaced, so at most one is current. The popup belongs to the view and the model to the popup,
// so deleting the popup clears up both.
void DockView::open_menu(const std::shared_ptr<TabPanel>& group, const PanelPtr& panel, Point at) {
    if (!group) return;
    if (menu_) menu_->deleteLater();
    auto* model = new panel_api::MenuModel(group->popup_menu_for(panel));
    QQmlComponent& c = component(menu_component_, "GroupMenu.qml");
    QObject* popup =
        c.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)},
                                       {QStringLiteral("x"), at.x},
                                       {QStringLiteral("y"), at.y}},
                                      qmlContext(this));
    if (!popup) {
        // The model gets its parent only after the popup exists, so on this path nothing else
        // would free it.
        delete model;
        base::log_error(kTarget, "dock view: the menu did not build: {}",
                        c.errorString().toStdString());
        return;
    }
    QQmlEngine::setObjectOwnership(popup, QQmlEngine::CppOwnership);
    popup->setParent(this);
    model->setParent(popup);
    // This is the popup's visual parent, which it needs in order to show; the QObject parent set
    // above only governs its lifetime.
    popup->setProperty("parent", QVariant::fromValue(static_cast<QQuickItem*>(this)));
    menu_ = popup;
    // Ids are kept rather than pointers, so place_items() can check them against the live sets
    // even after the group or panel has been destroyed.
    menu_group_ = group->panel_id();
    menu_panel_ = panel ? std::optional(panel->panel_id()) : std::nullopt;
    connect(popup, SIGNAL(dismissed()), popup, SLOT(deleteLater()));
    std::weak_ptr<TabPanel> weak = group;
    // The keys return to the group however the menu came to its end, unless the group itself has
    // gone meanwhile.
    connect(popup, &QObject::destroyed, this, [this, weak] {
        if (auto g = weak.lock()) focus_handle(g->focus_handle());
    });
    QMetaObject::invokeMethod(popup, "open");
}

// Panels and groups are both known by their panel id, which serves as the handle here. Panels are
// tried first, and a handle that has no item at present is ignored.
void DockView::focus_handle(std::uint64_t handle) {
    if (QQuickItem* item = panel_item(handle)) {
        item->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    auto it = groups_.find(handle);
    if (it != groups_.end() && it->second.item) it->second.item->forceActiveFocus();
}

}  // namespace zyv::dock
