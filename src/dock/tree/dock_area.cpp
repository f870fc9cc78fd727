/*
 * Runs a dock layout made of a center tree and side docks. Container events enter through
 * subscribe(), wait in the Qt event queue and reach on_event(), which updates the zoomed view or
 * the toggle buttons and signals listeners. Searches and hit tests walk the center before the
 * docks. A carried panel is held in middle_drag_ from begin_middle_drag() until it is taken,
 * cancelled or released. Code that replaces the center or a dock must recompute the toggle
 * buttons, as they are cached by group id.
 */
#include "dock/tree/dock_area.h"

#include "dock/tree/side_dock.h"
#include "dock/tree/stack_panel.h"

namespace zyv::dock {

namespace {

std::size_t dock_slot(core::DockPlacement placement) {
    switch (placement) {
        case core::DockPlacement::left: return 0;
        case core::DockPlacement::bottom: return 1;
        case core::DockPlacement::right: return 2;
        case core::DockPlacement::center: break;
    }
    // Center has no dock slot; callers compare this index with the size of docks_ before using it.
    return 3;
}

// Depth-first search for the first panel with that name. It returns the owning group too, because
// activation goes through the group. A view that is neither a tab group, a stack nor tiles yields
// nothing.
std::optional<std::pair<std::shared_ptr<TabPanel>, PanelPtr>> find_in(const PanelPtr& view,
                                                                      std::string_view name) {
    if (!view) return std::nullopt;
    if (auto group = std::dynamic_pointer_cast<TabPanel>(view)) {
        for (const auto& p : group->panels())
            if (p->panel_name() == name) return std::make_pair(group, p);
        return std::nullopt;
    }
    if (auto* stack = dynamic_cast<StackPanel*>(view.get())) {
        for (const auto& child : stack->stack_panel_children())
            if (auto found = find_in(child, name)) return found;
        return std::nullopt;
    }
    if (auto* tiles = dynamic_cast<Tiles*>(view.get()))
        for (const auto& tile : tiles->tiles())
            if (auto found = find_in(tile.group, name)) return found;
    return std::nullopt;
}

}  // namespace

std::shared_ptr<DockArea> DockArea::create(std::string id, std::optional<std::uint64_t> version,
                                           panel_api::PanelContext context,
                                           panel_api::WindowId window) {
    std::shared_ptr<DockArea> area(
        new DockArea(std::move(id), version, std::move(context), window));
    // These two steps need an existing shared_ptr, so they cannot run in the constructor.
    area->self_ = area;
    area->center_ = DockItem::split(Axis::horizontal, {}, {}, area);
    return area;
}

DockArea::DockArea(std::string id, std::optional<std::uint64_t> version,
                   panel_api::PanelContext context, panel_api::WindowId window)
    : id_(std::move(id)), version_(version), context_(std::move(context)), window_(window) {}

void DockArea::subscribe(const std::shared_ptr<DockContainer>& container) {
    // A weak reference, because the connection belongs to the container itself: a shared_ptr
    // captured there would keep the container alive through its own connection.
    std::weak_ptr<DockContainer> from = container;
    // Each event is answered after the update that raised it. The layout
    // changes of one update (a restored tree raises one per insertion) are
    // answered once, by the last of them: listeners save and redraw.
    QObject::connect(
        container.get(), &DockContainer::panel_event, this,
        [this, from](PanelEvent event) {
            // The number is taken while the signal is being raised, hence the direct connection.
            // Three layout changes in one update get 1, 2 and 3; when the queued calls run, the
            // counter stands at 3 and only the third is answered. Other events are not merged.
            const std::uint64_t raised =
                event == PanelEvent::layout_changed ? ++layout_changes_raised_ : 0;
            QMetaObject::invokeMethod(
                this,
                [this, from, event, raised] {
                    if (event == PanelEvent::layout_changed && raised != layout_changes_raised_)
                        return;
                    on_event(from, event);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void DockArea::note_layout_changed() {
    // Shares the counter with subscribe(), so a note and container events from the same update
    // merge into one answer.
    const std::uint64_t raised = ++layout_changes_raised_;
    QMetaObject::invokeMethod(
        this,
        [this, raised] {
            if (raised == layout_changes_raised_) on_event({}, PanelEvent::layout_changed);
        },
        Qt::QueuedConnection);
}

void DockArea::on_event(const std::weak_ptr<DockContainer>& from, PanelEvent event) {
    switch (event) {
        case PanelEvent::zoom_in:
            // The event arrives from the queue, so the container may have been destroyed since it
            // was raised.
            if (auto view = from.lock()) {
                zoom_view_ = view;
                Q_EMIT redraw();
            }
            break;
        case PanelEvent::zoom_out: zoom_out(); break;
        case PanelEvent::layout_changed:
            // Done before the signal, so listeners find the toggle buttons already matching the
            // new layout.
            recompute_toggle_buttons();
            Q_EMIT layout_changed();
            break;
    }
}

void DockArea::set_center(DockItem item) {
    // The zoomed view may belong to the layout being replaced, so the zoom ends while that layout
    // still exists.
    zoom_out();
    // Only the root's container is kept: the lists a build returned would
    // hold every panel closed since, and its services, for as long as the
    // layout stays.
    std::visit(
        [](auto& node) {
            if constexpr (requires { node.items.clear(); }) node.items.clear();
        },
        item.node);
    center_ = std::move(item);
    recompute_toggle_buttons();
    Q_EMIT redraw();
}

std::shared_ptr<Dock> DockArea::dock(core::DockPlacement placement) const {
    const std::size_t slot = dock_slot(placement);
    return slot < docks_.size() ? docks_[slot] : nullptr;
}

void DockArea::set_dock(core::DockPlacement placement, std::shared_ptr<Dock> dock) {
    const std::size_t slot = dock_slot(placement);
    if (slot >= docks_.size()) return;
    docks_[slot] = std::move(dock);
    recompute_toggle_buttons();
    Q_EMIT redraw();
}

void DockArea::remove_panel(const PanelPtr& panel, core::DockPlacement placement) {
    if (placement == core::DockPlacement::center) {
        center_.remove_panel(panel);
    } else if (auto d = dock(placement)) {
        d->remove_panel(panel);
    }
    Q_EMIT redraw();
}

// For callers that do not know where the panel sits. Each of the four calls emits redraw.
void DockArea::remove_panel_everywhere(const PanelPtr& panel) {
    remove_panel(panel, core::DockPlacement::center);
    remove_panel(panel, core::DockPlacement::left);
    remove_panel(panel, core::DockPlacement::right);
    remove_panel(panel, core::DockPlacement::bottom);
}

// When several panels share the name, the center wins, then left, bottom and right. Closed docks
// are searched too, unlike in accepts_drag_at().
std::optional<std::pair<std::shared_ptr<TabPanel>, PanelPtr>> DockArea::find_panel(
    std::string_view kind_name) const {
    if (auto found = find_in(center_.view(), kind_name)) return found;
    for (auto placement :
         {core::DockPlacement::left, core::DockPlacement::bottom, core::DockPlacement::right})
        if (auto d = dock(placement))
            if (auto found = find_in(d->panel().view(), kind_name)) return found;
    return std::nullopt;
}

bool DockArea::activate_panel(std::string_view kind_name) {
    auto found = find_panel(kind_name);
    if (!found) return false;
    found->first->activate_panel(found->second);
    return true;
}

bool DockArea::accepts_drag_at(Point point) const {
    PanelPtr panel;
    // While a view is zoomed only that view is tested, and the layout behind it is ignored.
    if (zoom_view_) {
        auto* group = dynamic_cast<TabPanel*>(zoom_view_.get());
        if (!group) return false;
        panel = group_panel_at(*group, point);
    } else {
        panel = center_.panel_at(point);
        for (auto placement :
             {core::DockPlacement::left, core::DockPlacement::right, core::DockPlacement::bottom}) {
            // The first place with a panel under the point decides, even if that panel refuses
            // drags.
            if (panel) break;
            if (auto d = dock(placement); d && d->open()) panel = d->panel().panel_at(point);
        }
    }
    return panel && panel->accepts_drag();
}

void DockArea::toggle_zoom() {
    if (zoom_view_) {
        zoom_out();
        return;
    }
    // Only the group is told here; zoom_view_ is set when its zoom_in event reaches on_event().
    if (auto group = last_tab_group()) group->toggle_zoom();
}

bool DockArea::zoom_out() {
    if (!zoom_view_) return false;
    // The group is told before the reset, which may drop the last reference to it.
    if (auto* group = dynamic_cast<TabPanel*>(zoom_view_.get())) group->zoom_out();
    zoom_view_.reset();
    Q_EMIT redraw();
    return true;
}

// Unlike zoom_out(), this forgets the view without telling its group.
void DockArea::clear_zoom() {
    zoom_view_.reset();
    Q_EMIT redraw();
}

void DockArea::recompute_toggle_buttons() {
    std::shared_ptr<TabPanel> left, right, bottom;
    if (auto* tabs = center_.as_tabs()) {
        // A center that is a single tab group serves as both the left and the right one.
        left = right = tabs->view;
    } else if (auto* split = center_.as_split()) {
        left = split->view->left_top_tab_panel(true);
        right = split->view->right_top_tab_panel(true);
    }
    if (auto d = dock(core::DockPlacement::bottom)) {
        if (auto* tabs = d->panel().as_tabs())
            bottom = tabs->view;
        else if (auto* split = d->panel().as_split())
            bottom = split->view->left_top_tab_panel(true);
    }
    const auto id = [](const std::shared_ptr<TabPanel>& g) -> std::optional<std::uint64_t> {
        if (!g) return std::nullopt;
        return g->panel_id();
    };
    // Stores ids rather than pointers, so the cache does not keep closed groups alive.
    toggle_button_panels_ = {id(left), id(right), id(bottom)};
}

void DockArea::begin_middle_drag(MiddleDrag drag) {
    middle_drag_ = std::move(drag);
    Q_EMIT redraw();
}

std::optional<MiddleDrag> DockArea::take_middle_drag(MouseButton button) {
    if (!middle_drag_ || middle_drag_->button != button) return std::nullopt;
    auto taken = std::move(middle_drag_);
    // A moved-from optional still holds a value, so without this reset the drag would appear to go
    // on.
    middle_drag_.reset();
    Q_EMIT redraw();
    return taken;
}

bool DockArea::cancel_middle_drag() {
    if (!middle_drag_) return false;
    middle_drag_.reset();
    Q_EMIT redraw();
    return true;
}

void DockArea::carry_move(Point position, std::optional<MouseButton> held) {
    if (!middle_drag_) return;
    // A move without the drag's button held means that its release was not seen here, so the drag
    // ends.
    if (!held || *held != middle_drag_->button)
        middle_drag_.reset();
    else
        middle_drag_->position = position;
    Q_EMIT redraw();
}

// With a band of 20 and an area from y 100 to 700, 110 gives -1, 690 gives 1, and 120 and 680 both
// give 0. The top is tested first, so it wins if the bands overlap.
int DockArea::carry_band(float y) const {
    if (y < bounds_.y + kCarryBand) return -1;
    if (y > bounds_.y + bounds_.height - kCarryBand) return 1;
    return 0;
}

// A release in the top or bottom band moves the panel into a new group at that end of the center
// stack. This needs a vertical center split and a source group that is still alive; otherwise the
// drag just ends and the panel stays where it was.
void DockArea::carry_release(Point position, MouseButton button) {
    if (!middle_drag_ || middle_drag_->button != button) return;
    if (const int band = carry_band(position.y); band != 0) {
        MiddleDrag carry = std::move(*middle_drag_);
        middle_drag_.reset();
        const SplitItem* split = center_.as_split();
        auto source = carry.source.lock();
        if (split && split->view->axis() == Axis::vertical && source) {
            // A reference of its own keeps the stack alive while removing the panel changes the
            // tree.
            std::shared_ptr<StackPanel> stack = split->view;
            source->remove_panel(carry.panel);
            auto group = TabPanel::create(self_);
            group->add_panel(carry.panel);
            // The child count is read after the removal, so the bottom position is right even if
            // the stack lost a child by it.
            stack->insert_panel(group, band < 0 ? 0 : stack->stack_panel_children().size(),
                                std::nullopt);
        }
    }
    middle_drag_.reset();
    Q_EMIT redraw();
}

}  // namespace zyv::dock
