/*
 * Keeps a split's children in order, with their sizes at the same indices in a ResizableState; an
 * edit must change both at the same position, or sizes land on the wrong child. Insertions, moves
 * and removals raise a layout change, which the area answers later. Children learn their parent
 * through a queued weak link, and a split that loses its last child leaves its own parent. Corner
 * searches, size limits and dumps recurse through nested splits.
 */
#include "dock/tree/stack_panel.h"

#include <algorithm>

#include "base/log.h"
#include "dock/dock_flags.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/tab_panel.h"

namespace zyv::dock {

namespace {
constexpr std::string_view kTarget = "zyv::dock";
}

std::shared_ptr<StackPanel> StackPanel::create(Axis axis, std::weak_ptr<DockArea> area) {
    std::shared_ptr<StackPanel> stack(new StackPanel(axis, area));
    stack->self_ = stack;
    // Subscribing comes before any child is added, so those changes reach the area too.
    if (auto a = area.lock()) a->subscribe(stack);
    return stack;
}

StackPanel::StackPanel(Axis axis, std::weak_ptr<DockArea> area)
    : DockContainer(std::move(area)), axis_(axis), state_(std::make_unique<ResizableState>()) {
    QObject::connect(state_.get(), &ResizableState::resize_finished, this,
                     [this] { emit_layout_changed(); });
    // The sizes of children added before the first drawing are measured
    // along this split's axis, not the state's default one.
    state_->sync_panels_count(axis_, 0);
}

void StackPanel::set_axis(Axis axis) {
    axis_ = axis;
    state_->sync_panels_count(axis, panels_.size());
}

void StackPanel::set_seam_override(core::SeamsSetting value) {
    seam_override_ = value;
    notify();
}

bool StackPanel::seams_shown() const {
    switch (seam_override_) {
        case core::SeamsSetting::on: return true;
        case core::SeamsSetting::off: return false;
        case core::SeamsSetting::inherit: break;
    }
    return dock_seams();
}

void StackPanel::add_panel(PanelPtr panel, std::optional<float> size) {
    insert_panel(std::move(panel), panels_.size(), size);
}

void StackPanel::adopt(const PanelPtr& child) {
    // The child learns its parent one step later, as a child inserted by a
    // build sees it; code in the same update must not rely on it yet.
    std::weak_ptr<PanelView> weak_child = child;
    std::weak_ptr<StackPanel> weak_self = self_;
    defer([weak_child, weak_self] {
        auto c = weak_child.lock();
        if (!c) return;
        if (auto* group = dynamic_cast<TabPanel*>(c.get()))
            group->set_stack_panel(weak_self);
        else if (auto* stack = dynamic_cast<StackPanel*>(c.get()))
            stack->set_parent(weak_self);
    });
}

void StackPanel::insert_panel(PanelPtr panel, std::size_t index, std::optional<float> size) {
    if (!panel ||
        (!dynamic_cast<TabPanel*>(panel.get()) && !dynamic_cast<StackPanel*>(panel.get()))) {
        base::log_error(kTarget, "Panel must be a `TabPanel` or `StackPanel`");
        return;
    }
    // A child already here keeps its place and size; lookups go by id and would find just the
    // first of two.
    if (index_of_panel(*panel)) return;
    adopt(panel);
    index = std::min(index, panels_.size());
    float used = size.value_or(0);
    if (!size) {
        // An equal share of the extent: 900 px with two children gives the third 900 / 3 = 300. An
        // extent of zero falls to kMinLength.
        used = along(axis_, state_->bounds()) / static_cast<float>(state_->sizes().size() + 1);
        if (used <= kMinLength) used = kMinLength;
    }
    panels_.insert(panels_.begin() + static_cast<std::ptrdiff_t>(index), std::move(panel));
    state_->insert_panel(used, index);
    emit_layout_changed();
    notify();
}

void StackPanel::remove_panel(const panel_api::PanelView& panel) {
    auto index = index_of_panel(panel);
    if (!index) return;
    // A child taken out no longer names this split as its parent, so asking
    // it tells whether it is in the tree.
    const PanelPtr child = panels_[*index];
    // Cleared just when the link names this split, so a child already adopted by another keeps its
    // new parent.
    if (auto* group = dynamic_cast<TabPanel*>(child.get()); group && group->stack_panel().get() == this)
        group->set_stack_panel({});
    else if (auto* stack = dynamic_cast<StackPanel*>(child.get()); stack && stack->parent().get() == this)
        stack->set_parent({});
    panels_.erase(panels_.begin() + static_cast<std::ptrdiff_t>(*index));
    state_->remove_panel(*index);
    emit_layout_changed();
    remove_self_if_empty();
}

// The parent's remove_panel runs this check in turn, so a chain of emptied splits folds up to the
// first ancestor with children left. A split without a parent stays, even when empty.
void StackPanel::remove_self_if_empty() {
    auto p = parent();
    if (!p || !panels_.empty()) return;
    p->remove_panel(*this);
    emit_layout_changed();
    notify();
}

void StackPanel::replace_panel(const panel_api::PanelView& old, std::shared_ptr<StackPanel> stack) {
    auto index = index_of_panel(old);
    if (!index || !stack) return;
    // The new split must know its parent too, or it could never leave it
    // once emptied.
    adopt(stack);
    // The new split takes over the old child's index. Unlike remove_panel, this leaves the old
    // child's parent link alone; adding that child to `stack` sets it anew.
    panels_[*index] = stack;
    state_->replace_panel(*index, ResizableSlot{});
    emit_layout_changed();
}

// `to` counts in the list after the child is taken out: moving 0 to 2 in {A, B, C} gives {B, C,
// A}.
void StackPanel::move_panel(std::size_t from, std::size_t to) {
    if (from == to || from >= panels_.size() || to >= panels_.size()) return;
    PanelPtr moved = panels_[from];
    panels_.erase(panels_.begin() + static_cast<std::ptrdiff_t>(from));
    panels_.insert(panels_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    state_->move_panel(from, to);
    emit_layout_changed();
    notify();
}

void StackPanel::move_panel_to_parent(std::size_t index) {
    auto p = parent();
    if (!p || index >= panels_.size()) return;
    auto position = p->index_of_panel(*this);
    if (!position) return;
    PanelPtr child = panels_[index];
    // Erased by hand, not through remove_panel, to hold back the emptiness check: run now, it
    // could take this split out of the parent and leave `position` stale.
    panels_.erase(panels_.begin() + static_cast<std::ptrdiff_t>(index));
    state_->remove_panel(index);
    p->insert_panel(child, *position + 1, std::nullopt);
    emit_layout_changed();
    remove_self_if_empty();
    notify();
}

void StackPanel::split_child(PanelPtr panel, std::size_t index, bool before) {
    // split_panel is asked last because its success already gives the state the new slot; below,
    // the list alone is extended, as insert_panel would add a second slot. Any refusal goes to
    // insert_panel, which does its own checks and works out a size.
    if (!panel || index >= panels_.size() || index_of_panel(*panel) ||
        (!dynamic_cast<TabPanel*>(panel.get()) && !dynamic_cast<StackPanel*>(panel.get())) ||
        !state_->split_panel(index, before)) {
        insert_panel(std::move(panel), before ? index : index + 1, std::nullopt);
        return;
    }
    adopt(panel);
    panels_.insert(panels_.begin() + static_cast<std::ptrdiff_t>(before ? index : index + 1),
                   std::move(panel));
    emit_layout_changed();
    notify();
}

std::optional<std::size_t> StackPanel::index_of_panel(const panel_api::PanelView& panel) const {
    for (std::size_t i = 0; i < panels_.size(); ++i)
        if (panels_[i]->panel_id() == panel.panel_id()) return i;
    return std::nullopt;
}

void StackPanel::clear_children() {
    panels_.clear();
    state_->clear();
}

// True when neither this split nor an ancestor has a second child. For splits A and B under one
// root both answer false, since the root has two.
bool StackPanel::is_sole_branch() const {
    if (panels_.size() > 1) return false;
    auto p = parent();
    return !p || p->is_sole_branch();
}

namespace {

std::shared_ptr<TabPanel> top_tab_of(const PanelPtr& child) {
    if (!child) return nullptr;
    if (auto group = std::dynamic_pointer_cast<TabPanel>(child)) return group;
    // Passes false: a child asking its parents again would recurse without end.
    if (auto stack = std::dynamic_pointer_cast<StackPanel>(child))
        return stack->left_top_tab_panel(false);
    return nullptr;
}

}  // namespace

// With the parent check the outermost split answers first, and this split's own first child is the
// fallback.
std::shared_ptr<TabPanel> StackPanel::left_top_tab_panel(bool parent_check) const {
    if (parent_check)
        if (auto p = parent())
            if (auto found = p->left_top_tab_panel(true)) return found;
    return panels_.empty() ? nullptr : top_tab_of(panels_.front());
}

std::shared_ptr<TabPanel> StackPanel::right_top_tab_panel(bool parent_check) const {
    if (parent_check)
        if (auto p = parent())
            if (auto found = p->right_top_tab_panel(true)) return found;
    if (panels_.empty()) return nullptr;
    // The right end of a row is its last child, but the top of a column its first: a row {A,
    // column {B, C}} yields B.
    const PanelPtr& child = axis_ == Axis::horizontal ? panels_.back() : panels_.front();
    if (auto group = std::dynamic_pointer_cast<TabPanel>(child)) return group;
    if (auto stack = std::dynamic_pointer_cast<StackPanel>(child))
        return stack->right_top_tab_panel(false);
    return nullptr;
}

// Lengths add up along the axis and the largest child decides across it: 100x50 and 200x80 in a
// row need 300x80.
panel_api::PanelSize StackPanel::min_size() const {
    float sum = 0, cross = 0;
    for (const auto& c : panels_) {
        const auto s = c->min_size();
        sum += axis_ == Axis::horizontal ? s.width : s.height;
        cross = std::max(cross, axis_ == Axis::horizontal ? s.height : s.width);
    }
    return axis_ == Axis::horizontal ? panel_api::PanelSize{sum, cross}
                                     : panel_api::PanelSize{cross, sum};
}

panel_api::PanelSize StackPanel::max_size() const {
    if (panels_.empty()) return panel_api::kNoMaxPanelSize;
    // Summed in double and capped at kNoLimit below, so several very large limits stay within a
    // float.
    double sum = 0;
    float cross = 0;
    for (const auto& c : panels_) {
        const auto s = c->max_size();
        sum += axis_ == Axis::horizontal ? s.width : s.height;
        cross = std::max(cross, axis_ == Axis::horizontal ? s.height : s.width);
    }
    const float along_max = static_cast<float>(std::min(sum, static_cast<double>(kNoLimit)));
    return axis_ == Axis::horizontal ? panel_api::PanelSize{along_max, cross}
                                     : panel_api::PanelSize{cross, along_max};
}

void StackPanel::set_active(bool active) {
    for (const auto& c : panels_) c->set_active(active);
}

core::dock::PanelState StackPanel::dump_state() const {
    core::dock::PanelState out;
    out.panel_name = "StackPanel";
    for (const auto& c : panels_) out.children.push_back(c->dump_state());
    core::dock::StackInfo info;
    const auto& requested = state_->requested_sizes();
    const auto& sizes = state_->sizes();
    // A requested size wins over the current one: requested {240, none} with sizes {200, 310}
    // saves {240, 310}.
    for (std::size_t i = 0; i < requested.size() && i < sizes.size(); ++i)
        info.sizes.push_back(requested[i].value_or(sizes[i]));
    info.axis = axis_ == Axis::horizontal ? 0 : 1;
    // Inherit is left out of the record, so a rebuilt split goes on following the program-wide
    // setting.
    if (seam_override_ != core::SeamsSetting::inherit)
        info.seams = seam_override_ == core::SeamsSetting::on;
    out.info = std::move(info);
    return out;
}

}  // namespace zyv::dock
