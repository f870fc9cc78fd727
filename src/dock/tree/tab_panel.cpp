/*
 * Keeps a list of tabbed panels and an active index, and answers most panel view questions through
 * the panel that is showing. Panels enter by `add_panel_with_active` or `insert_panel_at` and
 * leave by `detach_panel`, which also keep the per-panel watches in step with the list. A drop
 * reads `will_split_placement_` to choose between joining the tabs and `split_panel`, which builds
 * a new group beside this one. `detach_panel` leaves tidying to its caller: `remove_self_if_empty`
 * then takes an empty group out of its split. Deferred and stored callbacks hold the group weakly
 * and check that it still exists.
 */
#include "dock/tree/tab_panel.h"

#include <algorithm>

#include "base/log.h"
#include "dock/dock_flags.h"
#include "dock/panel_registry.h"
#include "dock/tab_moves.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/stack_panel.h"
#include "i18n/messages.h"
#include "panel_api/menu/window_entries.h"

namespace zyv::dock {

namespace {
constexpr std::string_view kTarget = "zyv::dock";
}

// The axis is the direction in which the two groups line up, so Top and Bottom give a vertical
// split and Left and Right a horizontal one.
Axis axis_of(Placement placement) {
    return placement == Placement::Top || placement == Placement::Bottom ? Axis::vertical
                                                                         : Axis::horizontal;
}

bool goes_before(Placement placement) {
    return placement == Placement::Top || placement == Placement::Left;
}

// The bands are tested first, so they win over the side zones near the corners. In a 400 by 400
// rectangle at the origin, (100, 200) gives Left, (200, 200) gives none, and (180, 100) gives Left
// because it is above the centre square and left of the middle.
std::optional<Placement> drop_placement(const Rect& bounds, Point pointer) {
    // Written as negated comparisons so that a NaN size is refused too; this also keeps the
    // divisions below away from zero.
    if (!(bounds.width > 0) || !(bounds.height > 0) || !bounds.contains(pointer))
        return std::nullopt;
    const float dx = pointer.x - bounds.x;
    const float dy = pointer.y - bounds.y;
    // A quarter of the height up to 64 px: a height of 200 gives bands of 50, a height of 400
    // gives 64 rather than 100.
    const float band = std::min(bounds.height * 0.25f, 64.0f);
    if (dy < band) return Placement::Top;
    if (bounds.height - dy < band) return Placement::Bottom;
    const float rx = dx / bounds.width;
    const float ry = dy / bounds.height;
    if (rx >= 0.35f && rx < 0.65f && ry >= 0.35f && ry < 0.65f) return std::nullopt;
    return rx < 0.5f ? Placement::Left : Placement::Right;
}

// The group needs a `shared_ptr` to itself before `self_` can be set, which the constructor cannot
// do. The constructor is private, so groups are made here and `self()` works from the start.
std::shared_ptr<TabPanel> TabPanel::create(std::weak_ptr<DockArea> area) {
    std::shared_ptr<TabPanel> group(new TabPanel(area));
    group->self_ = group;
    if (auto a = area.lock()) {
        a->subscribe(group);
        if (a->context().tab_hosts)
            a->context().tab_hosts->add(std::weak_ptr<panel_api::TabHost>(group));
    }
    return group;
}

TabPanel::TabPanel(std::weak_ptr<DockArea> area) : DockContainer(std::move(area)) {}

// Falls back to the first visible panel when the active index points at a hidden one or past the
// end. `active_ix_` is left as it is, so the panel returned here can differ from the one at that
// index. Null means that no panel is visible.
PanelPtr TabPanel::active_panel() const {
    if (active_ix_ < panels_.size() && panels_[active_ix_]->visible()) return panels_[active_ix_];
    for (const auto& p : panels_)
        if (p->visible()) return p;
    return nullptr;
}

std::vector<std::size_t> TabPanel::visible_indices() const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < panels_.size(); ++i)
        if (panels_[i]->visible()) out.push_back(i);
    return out;
}

bool TabPanel::holds(const panel_api::PanelView& panel) const {
    return std::any_of(panels_.begin(), panels_.end(),
                       [&](const PanelPtr& p) { return p->panel_id() == panel.panel_id(); });
}

// One locked panel locks the whole group. A zoomed group counts as locked, and so does one without
// a split, since its tabs have no layout to move in.
bool TabPanel::is_locked() const {
    if (!dock_design_mode()) return true;
    auto area = dock_area().lock();
    if (!area || area->locked() || zoomed_) return true;
    if (std::any_of(panels_.begin(), panels_.end(), [](const PanelPtr& p) { return p->locked(); }))
        return true;
    return !stack_panel();
}

// A lone tab in a sole branch stays put. Once the split has other branches a single tab may leave,
// and with two or more tabs dragging is allowed in either case.
bool TabPanel::tabs_draggable() const {
    if (is_locked()) return false;
    if (auto stack = stack_panel(); stack && !stack->is_sole_branch()) return true;
    return panels_.size() >= 2;
}

// Reading the request clears it, so each activation scrolls the bar at most once.
std::optional<std::size_t> TabPanel::take_scroll_request() {
    auto r = scroll_request_;
    scroll_request_.reset();
    return r;
}

void TabPanel::focus(std::uint64_t handle) {
    if (auto area = dock_area().lock()) area->request_focus(handle);
}

// The watch is stored in the group itself, so its callback holds the group weakly; a strong
// pointer would form a cycle. The entry is keyed by panel id and erased in `detach_panel`.
void TabPanel::watch_panel(const PanelPtr& panel) {
    std::weak_ptr<TabPanel> weak = self_;
    watches_[panel->panel_id()] = panel->watch([weak] {
        if (auto group = weak.lock()) group->notify();
    });
}

void TabPanel::add_panel_with_active(PanelPtr panel, bool active) {
    if (!panel) return;
    if (panel->panel_name() == "StackPanel") {
        base::log_error(kTarget, "can not allows add `StackPanel` to `TabPanel`");
        return;
    }
    // A panel is listed once per group: adding it again changes nothing, not even the active tab.
    if (holds(*panel)) return;
    panel->on_added_to(std::weak_ptr<panel_api::TabHost>(self()));
    panels_.push_back(panel);
    watch_panel(panel);
    if (active) set_active_ix(panels_.size() - 1);
    emit_layout_changed();
    notify();
}

void TabPanel::insert_panel_at(PanelPtr panel, std::size_t index) {
    if (!panel || holds(*panel)) return;
    // An index past the end means append.
    index = std::min(index, panels_.size());
    panel->on_added_to(std::weak_ptr<panel_api::TabHost>(self()));
    panels_.insert(panels_.begin() + static_cast<std::ptrdiff_t>(index), panel);
    watch_panel(panel);
    set_active_ix(index);
    emit_layout_changed();
    notify();
}

// Takes the panel out of the list without removing an emptied group, ending zoom or sending the
// layout event for the removal itself; callers do what they need of these afterwards.
void TabPanel::detach_panel(const PanelPtr& panel) {
    if (!panel) return;
    panel->on_removed();
    const std::uint64_t id = panel->panel_id();
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < panels_.size();) {
        if (panels_[i]->panel_id() == id) {
            if (!found) found = i;
            panels_.erase(panels_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    watches_.erase(id);
    // Keeps the same panel active when one before it leaves: with index 2 active, removing index 0
    // makes it index 1.
    if (found && *found < active_ix_) --active_ix_;
    // Reached when the active panel was the last in the list: of three tabs with index 2 active,
    // removing that one activates index 1. For an emptied list the index goes to 0.
    if (active_ix_ >= panels_.size()) set_active_ix(panels_.empty() ? 0 : panels_.size() - 1);
}

// Ends zoom without a `notify()`, because the callers send one when they are done. Unlike
// `zoom_out`, it sends the event without asking the active panel, which may already have left.
void TabPanel::take_zoom_out() {
    if (!zoomed_) return;
    zoomed_ = false;
    emit_event(PanelEvent::zoom_out);
}

void TabPanel::remove_panel(const PanelPtr& panel) {
    detach_panel(panel);
    remove_self_if_empty();
    take_zoom_out();
    emit_layout_changed();
    notify();
}

void TabPanel::remove_panel(const panel_api::PanelView& panel) {
    for (const auto& p : panels_)
        if (p->panel_id() == panel.panel_id()) {
            // `p` refers to a slot of `panels_`, which the erase in `detach_panel` overwrites or
            // destroys. The copy keeps the panel and the reference valid until the removal is
            // finished.
            PanelPtr held = p;
            remove_panel(held);
            return;
        }
}

void TabPanel::remove_self_if_empty() {
    if (!panels_.empty()) return;
    if (auto stack = stack_panel()) stack->remove_panel(*this);
}

// Does nothing when the index is already active: no focus, no scroll request and no events.
void TabPanel::set_active_ix(std::size_t index) {
    if (index == active_ix_) return;
    const std::size_t previous = active_ix_;
    active_ix_ = index;
    scroll_request_ = index;
    if (index < panels_.size())
        if (auto active = active_panel()) focus(active->focus_handle());
    std::weak_ptr<TabPanel> weak = self_;
    // The list may have changed by the time this runs, so both indices are checked again and the
    // active one is read afresh. Switching off comes before switching on: if the tab has gone back
    // to `previous` meanwhile, it still ends up active.
    defer([weak, previous] {
        auto group = weak.lock();
        if (!group) return;
        if (previous < group->panels_.size()) group->panels_[previous]->set_active(false);
        if (group->active_ix_ < group->panels_.size())
            group->panels_[group->active_ix_]->set_active(true);
    });
    emit_layout_changed();
    notify();
}

bool TabPanel::activate_panel(const PanelPtr& panel) {
    for (std::size_t i = 0; i < panels_.size(); ++i)
        if (panels_[i]->panel_id() == panel->panel_id()) {
            set_active_ix(i);
            // `set_active_ix` returns before focusing when the tab is already active, so the focus
            // is asked for here as well.
            focus(panels_[i]->focus_handle());
            return true;
        }
    return false;
}

void TabPanel::move_panel(std::size_t from, std::size_t to) {
    if (!move_tab(panels_, active_ix_, from, to)) return;
    emit_layout_changed();
    notify();
}

void TabPanel::move_panel_to_new_group(std::size_t index) {
    auto stack = stack_panel();
    if (!can_split_out(index, panels_.size(), stack != nullptr)) return;
    PanelPtr panel = panels_[index];
    detach_panel(panel);
    auto group = TabPanel::create(dock_area());
    group->add_panel(panel);
    // The new group goes right after this one in the same split, without a size of its own.
    const std::size_t at = stack->index_of_panel(*this).value_or(0) + 1;
    stack->insert_panel(group, at, std::nullopt);
    emit_layout_changed();
    notify();
}

// Steps through visible tabs only and wraps at both ends. With visible indices 0, 2, 3 and 3
// active, a delta of 1 gives position 3 % 3 = 0, so tab 0.
void TabPanel::cycle_tab(int delta) {
    const auto v = visible_indices();
    if (v.size() < 2) return;
    const auto it = std::find(v.begin(), v.end(), active_ix_);
    // An active index that is not visible counts as the first position.
    const long p = it == v.end() ? 0 : static_cast<long>(it - v.begin());
    const long n = static_cast<long>(v.size());
    long next = (p + delta) % n;
    // The remainder of a negative number is negative in C++: from position 0 of 3, a delta of -1
    // gives -1, which becomes 2.
    if (next < 0) next += n;
    set_active_ix(v[static_cast<std::size_t>(next)]);
}

void TabPanel::close_active_panel() {
    if (!closable()) return;
    if (auto active = active_panel()) {
        detach_panel(active);
        remove_self_if_empty();
        take_zoom_out();
        emit_layout_changed();
        notify();
    }
    // An emptied group in tiles is removed through the area, by a deferred call that finds the
    // group again through a weak pointer.
    if (panels_.empty() && in_tiles_) {
        std::weak_ptr<TabPanel> weak = self_;
        defer([weak] {
            auto group = weak.lock();
            if (!group) return;
            if (auto area = group->dock_area().lock()) area->remove_panel_everywhere(group);
        });
    }
}

void TabPanel::open_active_panel_settings() {
    if (auto active = active_panel()) active->open_settings();
}

// The same conditions as `closable()`, but asked of the given panel instead of the active one, so
// a background tab can be judged without activating it.
bool TabPanel::may_close(const panel_api::PanelView& panel) const {
    return closable_ && dock_design_mode() && (!is_locked() || in_tiles_) && panel.closable();
}

void TabPanel::close_panel(const PanelPtr& panel) {
    detach_panel(panel);
    remove_self_if_empty();
    take_zoom_out();
    emit_layout_changed();
    notify();
}

void TabPanel::toggle_zoom() {
    auto active = active_panel();
    if (!active || !active->zoom_setting()) return;
    // The event is chosen from the old flag, so it has to come before the flip.
    emit_event(zoomed_ ? PanelEvent::zoom_out : PanelEvent::zoom_in);
    zoomed_ = !zoomed_;
    notify();
}

void TabPanel::zoom_out() {
    if (!zoomed_) return;
    // The flag goes whatever the active panel says now: a group left zoomed
    // would stay locked after the area has stopped showing it alone.
    auto active = active_panel();
    if (active && active->zoom_setting()) emit_event(PanelEvent::zoom_out);
    zoomed_ = false;
    notify();
}

void TabPanel::set_collapsed(bool collapsed) {
    collapsed_ = collapsed;
    if (active_ix_ < panels_.size()) panels_[active_ix_]->set_active(!collapsed);
    notify();
}

void TabPanel::on_drop(const DragPanel& drag, std::optional<std::size_t> index, bool active) {
    PanelPtr panel = drag.panel;
    if (!panel) return;
    bool from_lower = false;
    if (drag.tab_panel.get() == this) {
        // Without an index, a drop on the tab's own group only has an effect as a split, and a
        // split needs another tab to stay behind.
        if (!index && (!will_split_placement_ || panels_.size() == 1)) return;
        if (index)
            for (std::size_t i = 0; i < panels_.size(); ++i)
                if (panels_[i]->panel_id() == panel->panel_id()) {
                    // Detaching a tab that sits before the target shifts the target down by one.
                    // Moving tab 1 to index 3 therefore inserts at 2 below; moving tab 3 to index
                    // 1 needs no correction.
                    from_lower = i < *index;
                    break;
                }
        detach_panel(panel);
    } else if (drag.tab_panel) {
        drag.tab_panel->detach_panel(panel);
        drag.tab_panel->remove_self_if_empty();
    }
    if (!will_split_placement_) {
        if (index)
            insert_panel_at(panel, *index - (from_lower ? 1 : 0));
        else
            add_panel_with_active(panel, active);
    } else {
        // A chosen split zone wins over `index` and `active`; the panel becomes the active tab of
        // a new group.
        split_panel(panel, *will_split_placement_, std::nullopt);
    }
    will_split_placement_.reset();
    remove_self_if_empty();
    emit_layout_changed();
}

void TabPanel::on_drop_empty_space(const DragPanel& drag) {
    // Cleared first, so that `on_drop` below adds a tab even if the drag had passed over a split
    // zone.
    will_split_placement_.reset();
    if (drag.tab_panel.get() == this) {
        if (!drag.panel || !holds(*drag.panel)) return;
        detach_panel(drag.panel);
        // The size is read after the detach, so the tab lands at the very end.
        insert_panel_at(drag.panel, panels_.size());
        emit_layout_changed();
        return;
    }
    on_drop(drag, std::nullopt, false);
}

void TabPanel::on_middle_drop(Point pointer, MouseButton button) {
    pending_press_.reset();
    auto area = dock_area().lock();
    if (!area) return;
    auto carry = area->take_middle_drag(button);
    if (!carry) return;
    auto source = carry->source.lock();
    if (!source) return;
    will_split_placement_ = drop_placement(content_bounds_, pointer);
    on_drop(DragPanel{carry->panel, source}, std::nullopt, true);
    // `on_drop` can return before its own reset, for instance when a lone tab is released on its
    // own group, so the zone is cleared here too.
    will_split_placement_.reset();
}

void TabPanel::split_panel(const PanelPtr& panel, Placement placement, std::optional<float> size) {
    auto group = TabPanel::create(dock_area());
    group->add_panel_with_active(panel, true);
    auto parent = stack_panel();
    if (!parent) return;
    // Holds this group while `clear_children` below drops the split's pointer to it.
    auto me = self();
    const std::size_t ix = parent->index_of_panel(*this).value_or(0);
    const Axis axis = axis_of(placement);
    const bool before = goes_before(placement);
    // Along the parent's own axis the new group becomes a sibling. With this group at index 1 of a
    // horizontal split, Right with a size inserts at 2 and Left at 1; without a size,
    // `split_child` shares this group's length.
    if (parent->axis() == axis) {
        if (size)
            parent->insert_panel(group, before ? ix : ix + 1, size);
        else
            parent->split_child(group, ix, before);
    } else {
        std::shared_ptr<StackPanel> stack;
        // A split with fewer than two children can simply change direction, which avoids nesting
        // one split in another. Otherwise a new split holding both groups takes this group's place
        // in the parent.
        const bool reuse = parent->stack_panel_children().size() < 2;
        if (reuse) {
            stack = parent;
            stack->clear_children();
            stack->set_axis(axis);
        } else {
            stack = StackPanel::create(axis, dock_area());
        }
        if (before) {
            stack->add_panel(group, size);
            stack->add_panel(me, std::nullopt);
        } else {
            stack->add_panel(me, std::nullopt);
            stack->add_panel(group, size);
        }
        if (!reuse) parent->replace_panel(*this, stack);
        std::weak_ptr<TabPanel> weak = self_;
        defer([weak] {
            if (auto g = weak.lock()) g->remove_self_if_empty();
        });
    }
    emit_layout_changed();
}

panel_api::Menu TabPanel::popup_menu_for(const PanelPtr& panel) const {
    // A tab's menu ends with this group's entries (panel_window_entries).
    if (panel) return panel_api::panel_menu(panel, {}, host_window());
    return host_entries({});
}

// Adds the zoom entry only for settings 0 and 1; with no visible panel there is no setting, and
// the menu comes back unchanged. The id also serves as the translation key.
panel_api::Menu TabPanel::host_entries(panel_api::Menu menu) const {
    const auto setting = zoom_setting();
    if (setting && (*setting == 0 || *setting == 1)) {
        const std::string id = zoomed_ ? "dock-zoom-out" : "dock-zoom-in";
        std::weak_ptr<TabPanel> weak = self_;
        menu.action(id, i18n::tr(id), zoomed_ ? "icons/minimize.svg" : "icons/maximize.svg",
                    [weak] {
                        if (auto group = weak.lock()) group->toggle_zoom();
                    });
    }
    return menu;
}

panel_api::Menu own_popup_menu(panel_api::PanelView& panel) {
    // The shared entries follow the host: the group's as its tab, the panel
    // section alone as a container's child, the pop-out window's alone.
    return panel_api::panel_menu(panel, {}, panel_api::shown_window(panel));
}

panel_api::PanelContext TabPanel::host_context() const {
    auto area = dock_area().lock();
    return area ? area->context() : panel_api::PanelContext{};
}

panel_api::WindowId TabPanel::host_window() const {
    auto area = dock_area().lock();
    return area ? area->window() : panel_api::kNoWindow;
}

void TabPanel::note_panel_edited() {
    auto area = dock_area().lock();
    if (!area) return;
    area->note_panel_edited();
    // The edit may have moved the panel's smallest or largest size (its
    // chrome limits, or the pieces some kinds are sized by): the layout
    // follows at the next frame instead of at the next resize.
    area->request_redraw();
}

// Copies by way of the saved form: the panel's state is dumped and the registry builds a new panel
// from it under the same name.
std::shared_ptr<panel_api::PanelView> TabPanel::copy_panel(
    const panel_api::PanelView& panel) const {
    const auto state = panel.dump_state();
    return build_registered_panel(state.panel_name, dock_area(), state, state.info);
}

std::string TabPanel::panel_title() const {
    if (auto active = active_panel()) return active->panel_title();
    return i18n::tr("dock-empty-tab");
}

bool TabPanel::closable() const {
    auto active = active_panel();
    if (!active) return false;
    if (!(closable_ && dock_design_mode())) return false;
    // A group without a split always reads as locked, so tiles are exempt from the lock here.
    // Design mode is still required for them.
    if (is_locked() && !in_tiles_) return false;
    return active->closable();
}

std::optional<std::uint8_t> TabPanel::zoom_setting() const {
    if (auto active = active_panel()) return active->zoom_setting();
    return std::nullopt;
}

bool TabPanel::visible() const {
    return std::any_of(panels_.begin(), panels_.end(),
                       [](const PanelPtr& p) { return p->visible(); });
}

// The group must fit whichever visible tab is shown, so each side takes the largest minimum: 100
// by 50 and 80 by 90 give 100 by 90.
panel_api::PanelSize TabPanel::min_size() const {
    panel_api::PanelSize out{0, 0};
    for (const auto& p : panels_)
        if (p->visible()) {
            const auto s = p->min_size();
            out.width = std::max(out.width, s.width);
            out.height = std::max(out.height, s.height);
        }
    return out;
}

panel_api::PanelSize TabPanel::max_size() const {
    panel_api::PanelSize out{0, 0};
    bool any = false;
    for (const auto& p : panels_)
        if (p->visible()) {
            any = true;
            const auto s = p->max_size();
            out.width = std::max(out.width, s.width);
            out.height = std::max(out.height, s.height);
        }
    // With no visible panel, `out` is still zero by zero, which would be a real limit, so the
    // value for no maximum is returned instead.
    return any ? out : panel_api::kNoMaxPanelSize;
}

panel_api::Menu TabPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId window) {
    if (auto active = active_panel()) return active->popup_menu(std::move(menu), window);
    return menu;
}

std::optional<std::vector<panel_api::MenuEntry>> TabPanel::toolbar_buttons() const {
    if (auto active = active_panel()) return active->toolbar_buttons();
    return std::nullopt;
}

std::uint64_t TabPanel::focus_handle() const {
    if (auto active = active_panel()) return active->focus_handle();
    return panel_id();
}

bool TabPanel::content_padding() const {
    if (auto active = active_panel()) return active->content_padding();
    return true;
}

core::dock::PanelState TabPanel::dump_state() const {
    core::dock::PanelState out;
    out.panel_name = "TabPanel";
    for (const auto& p : panels_) out.children.push_back(p->dump_state());
    // Stores the raw index into all panels, hidden ones included, which matches the order of
    // `children`.
    out.info = core::dock::TabsInfo{active_ix_};
    return out;
}

}  // namespace zyv::dock
