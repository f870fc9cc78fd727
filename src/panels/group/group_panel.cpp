/*
 * Keeps a row or column of slots, the dividers between them and the drag state in step, and works
 * out the slots' pixel lengths. One rule holds it together: with n slots there are n - 1 dividers
 * and n - 1 drag flags, so code that adds or removes a slot must change all three. A drag runs
 * from pressDivider through pointerMoved to set_group_divider, with bounds_ turning window
 * coordinates into a fraction. Structural edits call contents_edited at once, while a drag calls
 * it only when it ends. The free functions hold the arithmetic and need no panel.
 */
#include "panels/group/group_panel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/store/live_settings.h"
#include "dock/dock_flags.h"
#include "i18n/messages.h"

namespace zyv::panels::group {

namespace {

constexpr float kMinShare = 0.05f;

const dock::PanelKind& group_kind() {
    return *dock::find_panel_kind("group");
}

// The rest of the class relies on at least two slots: swap_first_slots reads places_[0] and
// places_[1] unchecked, and others call front() on the dividers.
std::vector<PanelPtr> padded(std::vector<PanelPtr> slots) {
    while (slots.size() < 2) slots.push_back(nullptr);
    return slots;
}

}  // namespace

// Fewer than two slots count as two, matching padded. With three slots, no stored dividers give
// 1/3 and 2/3, and so does a list of the wrong length. A stored {0.6, 0.4} becomes {0.6, 0.6},
// since a divider may not lie before the one ahead of it.
std::vector<float> normalised_dividers(const GroupConfig& config, std::size_t slots) {
    const std::size_t n = std::max<std::size_t>(slots, 2);
    std::vector<float> out;
    const std::size_t d = config.dividers.size();
    if (d > 0 && d == n - 1) {
        out = config.dividers;
    } else if (d == 0 && n == 2) {
        out = {config.ratio};
    } else {
        for (std::size_t k = 1; k < n; ++k) out.push_back(float(k) / float(n));
    }
    float p = 0;
    for (float& v : out) {
        // A value that cannot be saved sits where the one before it ends.
        if (!std::isfinite(v)) v = p;
        v = std::min(1.0f, std::max(v, p));
        p = v;
    }
    return out;
}

// With one divider at 0.5 the new one lands at 0.75, so the new slot takes half of the last slot's
// share and the others keep theirs.
float added_divider(const std::vector<float>& dividers) {
    return dividers.empty() ? 0.5f : (dividers.back() + 1.0f) / 2.0f;
}

// For {0.5, 0.75}, divider 1 may move between 0.55 and 0.95; asking for 0.2 gives 0.55.
float clamped_divider(const std::vector<float>& dividers, std::size_t i, float x) {
    const float lo = (i > 0 ? dividers[i - 1] : 0.0f) + kMinShare;
    float hi = (i + 1 < dividers.size() ? dividers[i + 1] : 1.0f) - kMinShare;
    // std::clamp requires lo <= hi, which fails when the neighbours lie less than two minimum
    // shares apart.
    if (hi < lo) hi = lo;
    return std::clamp(x, lo, hi);
}

// Shares the free space in rounds, fixing slots that hit a limit and sharing again among the rest.
// For length 100, bases {50, 50} and minimums {70, 0}, round one yields {70, 50}, which is 20 too
// much, and freezes slot 0. Round two has 100 - 120 = -20 to share, so slot 1 drops to 30. The
// three vectors must be equally long.
std::vector<float> flex_lengths(float length, const std::vector<float>& basis,
                                const std::vector<float>& mins, const std::vector<float>& maxes) {
    const std::size_t n = basis.size();
    std::vector<float> out(basis);
    std::vector<bool> frozen(n, false);
    float sum_basis = 0;
    for (float b : basis) sum_basis += b;
    // Decided once from the bases, so a later round whose free space changes sign still shares by
    // the same rule.
    const bool grow = sum_basis < length;
    // A round with a non-zero violation freezes at least one slot, so n + 1 rounds are enough.
    for (std::size_t round = 0; round <= n; ++round) {
        float used = 0, open_basis = 0;
        std::size_t open = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (frozen[i]) {
                used += out[i];
            } else {
                // Open slots count with their basis, not with the last round's result, because
                // each round shares afresh.
                used += basis[i];
                open_basis += basis[i];
                ++open;
            }
        }
        if (open == 0) break;
        const float free = length - used;
        float violation = 0;
        std::vector<float> unclamped(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (frozen[i]) continue;
            float share = 0;
            if (grow)
                share = free / float(open);
            else
                share = open_basis > 0 ? free * basis[i] / open_basis : free / float(open);
            unclamped[i] = basis[i] + share;
            // Where a minimum exceeds the maximum, the minimum wins; this also keeps the bounds of
            // std::clamp in order.
            out[i] = std::clamp(unclamped[i], mins[i], std::max(mins[i], maxes[i]));
            violation += out[i] - unclamped[i];
        }
        // Limits that cancel out, say +10 and -10, end the loop too, as the lengths already add
        // up.
        if (violation == 0) break;
        // Freezes only the slots that were pushed in the direction of the total. A slot held at
        // the opposite limit stays open, since the next round's free space may move it off that
        // limit.
        for (std::size_t i = 0; i < n; ++i) {
            if (frozen[i]) continue;
            if ((violation > 0 && out[i] > unclamped[i]) ||
                (violation < 0 && out[i] < unclamped[i]))
                frozen[i] = true;
        }
    }
    return out;
}

// A border of 8 gives 5, and a theme with every edge off still gives 1, so the line never
// vanishes. Widths that are not finite are passed over.
float seam_thickness(const core::PanelTheme& theme, const core::Sides& default_border) {
    const core::Sides b = theme.border.value_or(default_border);
    const core::BorderEdges on = theme.border_edges.value_or(core::BorderEdges{});
    float widest = 0;
    for (auto [edge, width] : {std::pair{on.top, b.top}, std::pair{on.right, b.right},
                               std::pair{on.bottom, b.bottom}, std::pair{on.left, b.left}})
        if (edge && std::isfinite(width)) widest = std::max(widest, width);
    return std::clamp(widest, 1.0f, 5.0f);
}

std::uint64_t focus_group_child(const std::vector<PanelPtr>& slots, std::uint64_t own,
                                const std::function<bool(std::uint64_t)>& holds_focus) {
    for (const auto& child : slots)
        if (child && holds_focus && holds_focus(child->focus_handle()))
            return child->focus_handle();
    return own;
}

// The base class is built first, so places_ already has its size when dragging_ is set up. The
// dividers are normalised in the body because they need the slot count.
GroupPanel::GroupPanel(GroupConfig config, composite::ContainerEnv env, std::vector<PanelPtr> slots)
    : ContainerPanel(group_kind(), std::move(config), std::move(env), padded(std::move(slots)),
                     "GroupPanel"),
      dragging_(places_.size() - 1, false) {
    mutable_config().dividers = normalised_dividers(this->config(), places_.size());
    refreshFlags();
}

void GroupPanel::redraw() {
    Q_EMIT drawn();
    Q_EMIT changed();
}

// There is one more slot than dividers, so 0 and 1 stand in at the ends: {0.3, 0.7} gives [0,
// 0.3], [0.3, 0.7] and [0.7, 1].
QVariantList GroupPanel::spans() const {
    QVariantList out;
    const auto& d = dividers();
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const float start = i > 0 ? d[i - 1] : 0.0f;
        const float end = i < d.size() ? d[i] : 1.0f;
        out.push_back(QVariantList{start, end});
    }
    return out;
}

bool GroupPanel::resizable() const {
    return !dock::resize_locked_outside_design();
}

qreal GroupPanel::seam_px() const {
    return seam_thickness(config().chrome.theme, core::frame_defaults().border);
}

bool GroupPanel::seams() const {
    return dock::dock_seams();
}

// Compares with the values last announced, so repeated calls without a change emit nothing. They
// are stored before the signal, so a handler that calls back in finds them equal.
void GroupPanel::refreshFlags() {
    const bool now[3] = {show_controls(), resizable(), seams()};
    if (std::equal(std::begin(now), std::end(now), std::begin(flags_))) return;
    std::copy(std::begin(now), std::end(now), std::begin(flags_));
    Q_EMIT drawn();
}

bool GroupPanel::dragging(std::size_t divider) const {
    return divider < dragging_.size() && dragging_[divider];
}

// A null panel empties the slot but keeps its place and dividers; only remove_group_slot takes a
// slot away.
void GroupPanel::set_group_slot(std::size_t index, PanelPtr panel) {
    if (index >= places_.size()) return;
    store(index, std::move(panel));
    redraw();
}

void GroupPanel::clear_slot(std::size_t index) {
    set_group_slot(index, nullptr);
}

bool GroupPanel::replace_group_child(std::uint64_t child, PanelPtr panel) {
    auto at = place_of(child);
    if (!at) return false;
    set_group_slot(*at, std::move(panel));
    return true;
}

// The divider is appended at the end, so the first one stays put and `ratio` needs no update here.
void GroupPanel::add_group_slot() {
    const float next = added_divider(dividers());
    edit_config([&](GroupConfig& c) { c.dividers.push_back(next); });
    places_.push_back(nullptr);
    dragging_.push_back(false);
    contents_edited();
    redraw();
}

// Removes only empty slots and never goes below two. A negative index from removeSlot turns into a
// huge unsigned one and is refused by the same range check.
void GroupPanel::remove_group_slot(std::size_t index) {
    if (index >= places_.size() || places_.size() < 3 || places_[index]) return;
    places_.erase(places_.begin() + std::ptrdiff_t(index));
    edit_config([&](GroupConfig& c) {
        // A slot goes with the divider at its end, so the next slot takes over its space. The last
        // slot has none and drops the one before it: with {0.3, 0.7}, removing slot 2 leaves {0.3}
        // and removing slot 0 leaves {0.7}.
        const std::size_t drop = std::min(index, c.dividers.size() - 1);
        c.dividers.erase(c.dividers.begin() + std::ptrdiff_t(drop));
        c.ratio = c.dividers.front();
    });
    dragging_.pop_back();
    mark_detached();
    contents_edited();
    redraw();
}

// Keeps `ratio` equal to the first divider. It does not call contents_edited, as it runs on every
// move of a drag; pointerMoved does that at the end.
void GroupPanel::set_group_divider(std::size_t index, float x) {
    // A position that cannot be saved would lose the whole record.
    if (index >= dividers().size() || !std::isfinite(x)) return;
    const float v = clamped_divider(dividers(), index, x);
    edit_config([&](GroupConfig& c) {
        c.dividers[index] = v;
        c.ratio = c.dividers.front();
    });
    Q_EMIT drawn();
}

void GroupPanel::toggle_group_stacked() {
    edit_config([](GroupConfig& c) { c.stacked = !c.stacked; });
    contents_edited();
    Q_EMIT drawn();
}

// Only the contents trade places; the dividers stay, so each panel takes on the other's share.
void GroupPanel::swap_first_slots() {
    std::swap(places_[0], places_[1]);
    contents_edited();
    redraw();
}

void GroupPanel::move_slot_back(std::size_t index) {
    if (index == 0 || index >= places_.size()) return;
    std::swap(places_[index], places_[index - 1]);
    contents_edited();
    redraw();
}

void GroupPanel::move_slot_forward(std::size_t index) {
    if (index + 1 >= places_.size()) return;
    std::swap(places_[index], places_[index + 1]);
    contents_edited();
    redraw();
}

// Two slots offer no move, as the menu has a swap entry for that case.
composite::MoveAxis GroupPanel::move_axis() const {
    if (places_.size() < 3) return composite::MoveAxis::none;
    return stacked() ? composite::MoveAxis::vertical : composite::MoveAxis::horizontal;
}

void GroupPanel::put_child(std::optional<std::size_t> index, PanelPtr panel) {
    if (index) set_group_slot(*index, std::move(panel));
}

// With length 400 and a divider at 0.25 the bases are 100 and 300, before the children's limits
// along the current axis apply.
QVariantList GroupPanel::slotLengths(qreal length) const {
    std::vector<float> basis, mins, maxes;
    const auto& d = dividers();
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const float start = i > 0 ? d[i - 1] : 0.0f;
        const float end = i < d.size() ? d[i] : 1.0f;
        basis.push_back(std::max(0.0f, end - start) * float(length));
        // FLT_MAX means no upper limit; an infinite maximum is left out so that the sums stay
        // finite.
        float lo = 0, hi = FLT_MAX;
        if (const auto& child = places_[i]) {
            const auto mn = child->min_size();
            const auto mx = child->max_size();
            lo = stacked() ? mn.height : mn.width;
            const float m = stacked() ? mx.height : mx.width;
            if (std::isfinite(m)) hi = m;
        }
        mins.push_back(std::isfinite(lo) ? std::max(0.0f, lo) : 0.0f);
        maxes.push_back(hi);
    }
    QVariantList out;
    for (float v : flex_lengths(float(length), basis, mins, maxes)) out.push_back(v);
    return out;
}

void GroupPanel::recordBounds(qreal x, qreal y, qreal width, qreal height) {
    composite::record_bounds(bounds_, {float(x), float(y), float(width), float(height)});
}

void GroupPanel::pressDivider(int index) {
    if (index < 0 || std::size_t(index) >= dragging_.size() || !resizable()) return;
    dragging_[std::size_t(index)] = true;
}

// Does nothing unless a divider was pressed. A release is noticed on the first move that arrives
// with the button up.
void GroupPanel::pointerMoved(qreal x, qreal y, bool left_held) {
    for (std::size_t i = 0; i < dragging_.size(); ++i) {
        if (!dragging_[i]) continue;
        if (!left_held) {
            // Saved once the drag ends, as the dock's own seams are.
            dragging_[i] = false;
            contents_edited();
            continue;
        }
        // Needs bounds from recordBounds in the same window coordinates; without a fraction this
        // move is skipped.
        auto f = composite::axis_fraction(bounds_, !stacked(), {float(x), float(y)});
        if (f) set_group_divider(i, *f);
    }
}

panel_api::Menu GroupPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    // Menu actions can outlive the panel, so they hold a weak reference and do nothing once it is
    // gone.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto run = [weak](void (GroupPanel::*op)()) {
        return [weak, op] {
            if (auto self = std::dynamic_pointer_cast<GroupPanel>(weak.lock())) ((*self).*op)();
        };
    };
    panel_api::Menu own;
    // The entry names the layout a click leads to, not the present one.
    if (stacked())
        own.action("group-panel-split-side-by-side", i18n::tr("group-panel-split-side-by-side"),
                   "icons/move-horizontal.svg", run(&GroupPanel::toggle_group_stacked));
    else
        own.action("group-panel-split-stacked", i18n::tr("group-panel-split-stacked"),
                   "icons/move-vertical.svg", run(&GroupPanel::toggle_group_stacked));
    own.action("group-panel-add-slot", i18n::tr("group-panel-add-slot"), "icons/plus.svg",
               run(&GroupPanel::add_group_slot));
    if (places_.size() == 2)
        own.action("group-panel-swap-panels", i18n::tr("group-panel-swap-panels"),
                   "icons/refresh-cw.svg", run(&GroupPanel::swap_first_slots));
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::group
