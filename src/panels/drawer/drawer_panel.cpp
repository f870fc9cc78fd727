/*
 * Runs the opening, folding and pinning of a drawer (child 1) laid over a main panel (child 0).
 * Pointer events, picks and direct requests meet in `set_drawer_open`, which restarts the
 * animation from where it stands; thickness, dimming and the hit test are then worked out from
 * `eased()` at the moment they are asked for. A pick is first stored in `pending_` and applied by
 * a queued call or the next `tick`, whichever comes first. `hover_opened_` and `pinned_` together
 * decide whether a pointer that leaves may fold the drawer.
 */
#include "panels/drawer/drawer_panel.h"

#include <algorithm>
#include <cmath>

#include "i18n/messages.h"

namespace zyv::panels::drawer {

namespace {

// `body_shown` in the header compares with the same value, so the body disappears just as folding
// counts as finished; keep the two equal.
constexpr float kSettled = 0.001f;

const dock::PanelKind& drawer_kind() {
    return *dock::find_panel_kind("drawer");
}

std::vector<PanelPtr> two(std::vector<PanelPtr> children) {
    // Missing children become null and extra ones are dropped, so slots 0 and 1 both exist.
    children.resize(2);
    return children;
}

bool vertical_edge(DrawerEdge e) {
    return e == DrawerEdge::top || e == DrawerEdge::bottom;
}

}  // namespace

float drawer_thickness(float handle, float length, float reveal, float v) {
    const float l = std::max(0.0f, length) * used_reveal(reveal);
    // With a handle of 18, a length of 400, a reveal of 0.5 and `v` at 0.5, this is 18 + 0.5 *
    // (200 - 18) = 109. The max keeps the layer from shrinking below its handle in a very small
    // panel.
    return handle + v * (std::max(l, handle) - handle);
}

float drawer_dim_alpha(float dim, float v) {
    // A dim of 0.5 at `v` 0.5 is 63.75 steps, rounded to 64 / 255.
    return std::round(used_fraction(dim) * v * 255.0f) / 255.0f;
}

DrawerPanel::DrawerPanel(DrawerConfig config, composite::ContainerEnv env,
                         std::vector<PanelPtr> children)
    : ContainerPanel(drawer_kind(), std::move(config), std::move(env), two(std::move(children)),
                     "DrawerPanel") {
    anim_start_ = composite::at_rest_start(now());
    if (auto* selection = env_.context.selection.data()) {
        // With `this` as the context Qt drops the connection when the panel is destroyed, and the
        // captured pointer is the sender itself, alive while the signal runs.
        connect(selection, &services::Selection::changed, this, [this, selection] {
            selection_changed(selection->origin(), selection->ids().empty());
        });
    }
}

void DrawerPanel::refreshFlags() {
    if (controls_flipped()) Q_EMIT drawn();
}

void DrawerPanel::cover_main() {
    // Called from `tick` as well as `redraw`, because the body stays visible for a while after
    // `open_` has turned false.
    composite::cover_containers(child_at(0), panel_id(), has_drawer() && body_shown());
}

void DrawerPanel::redraw() {
    cover_main();
    Q_EMIT drawn();
    Q_EMIT changed();
}

float DrawerPanel::eased() const {
    const float target = open_ ? 1.0f : 0.0f;
    const float e = composite::reveal_progress(anim_start_, now());
    // A drawer told to fold at 0.6 starts from 0.6 towards 0, and at half progress stands at 0.3.
    return anim_value_ + (target - anim_value_) * e;
}

bool DrawerPanel::animating() const {
    return std::abs(eased() - (open_ ? 1.0f : 0.0f)) > kSettled;
}

qreal DrawerPanel::handle_size() const {
    const auto& c = config();
    // Hover mode ignores `hide_handle`, since the handle is what opens the drawer there; in
    // selection mode a held pick brings the handle back.
    if (c.hide_handle && c.open_on == DrawerTrigger::selection && !held_) return 0;
    return kHandle;
}

qreal DrawerPanel::thickness() const {
    const auto rect = size_.read();
    // Before the first layout the length stays 0, which gives the bare handle at any eased
    // position.
    float length = 0;
    if (rect) length = vertical_edge(config().edge) ? rect->height : rect->width;
    return drawer_thickness(float(handle_size()), length, config().reveal, eased());
}

qreal DrawerPanel::dim_alpha() const {
    if (!has_drawer()) return 0;
    const float v = eased();
    if (!(used_fraction(config().dim) * v > kSettled)) return 0;
    return drawer_dim_alpha(config().dim, v);
}

QString DrawerPanel::drawer_title() const {
    auto child = child_at(1);
    return child ? QString::fromStdString(child->panel_title()) : QString();
}

int DrawerPanel::menu_slot() const {
    return open_ && has_drawer() ? 1 : 0;
}

void DrawerPanel::retarget(bool open) {
    // Read while `open_` and `anim_start_` still describe the old movement; changing either first
    // would make the drawer jump.
    anim_value_ = eased();
    anim_start_ = now();
    open_ = open;
}

void DrawerPanel::tell_drawer_child() {
    if (auto child = child_at(1)) child->set_active(open_ && active_);
}

void DrawerPanel::set_drawer_open(bool open) {
    // A repeated request must not restart the animation.
    if (open == open_) return;
    retarget(open);
    tell_drawer_child();
    redraw();
}

void DrawerPanel::set_active(bool active) {
    // Remembered so that a drawer opened later still learns whether this panel is active.
    active_ = active;
    tell_drawer_child();
}

void DrawerPanel::toggle_pinned() {
    pinned_ = !pinned_;
    redraw();
}

void DrawerPanel::set_edge_index(float index) {
    // Checked before the cast, so it yields one of the four edges: 0 top, 1 bottom, 2 left, 3
    // right. A fraction is cut off, so 2.9 picks left.
    if (!std::isfinite(index) || index < 0 || index > 3) return;
    edit_config([&](DrawerConfig& c) { c.edge = DrawerEdge(int(index)); });
    Q_EMIT drawn();
}

void DrawerPanel::set_trigger_index(float index) {
    if (!std::isfinite(index) || index < 0 || index > 1) return;
    edit_config([&](DrawerConfig& c) { c.open_on = DrawerTrigger(int(index)); });
    Q_EMIT drawn();
}

void DrawerPanel::set_scope_index(float index) {
    if (!std::isfinite(index) || index < 0 || index > 1) return;
    edit_config([&](DrawerConfig& c) { c.scope = DrawerScope(int(index)); });
    Q_EMIT drawn();
}

void DrawerPanel::set_handle_shown(float on) {
    if (!std::isfinite(on)) return;
    edit_config([&](DrawerConfig& c) { c.hide_handle = on == 0; });
    Q_EMIT drawn();
}

void DrawerPanel::set_reveal_percent(float percent) {
    if (!std::isfinite(percent)) return;
    // Stored without a clamp; 5 percent is kept as 0.05, and `used_reveal` raises it to 0.15 when
    // drawing.
    edit_config([&](DrawerConfig& c) { c.reveal = percent / 100.0f; });
    Q_EMIT drawn();
}

void DrawerPanel::set_dim_percent(float percent) {
    if (!std::isfinite(percent)) return;
    edit_config([&](DrawerConfig& c) { c.dim = percent / 100.0f; });
    Q_EMIT drawn();
}

void DrawerPanel::handle_entered() {
    // Set even when the drawer is already open, so touching the handle of one that a pick opened
    // lets it fold once the pointer leaves.
    hover_opened_ = true;
    if (!open_) set_drawer_open(true);
}

void DrawerPanel::bring_forward(std::size_t index) {
    if (index != 1 || open_) return;
    // Opened on purpose, as a pick opens it: it stays when the pointer
    // leaves.
    hover_opened_ = false;
    set_drawer_open(true);
}

void DrawerPanel::handle_pressed() {
    // After `handle_entered` has opened the drawer, a press finds it open and pins it; another
    // press unpins it.
    if (open_) {
        toggle_pinned();
        return;
    }
    hover_opened_ = true;
    set_drawer_open(true);
}

std::optional<composite::CellRect> DrawerPanel::layer_rect() const {
    const auto r = size_.read();
    if (!r) return std::nullopt;
    // The current animated thickness, so the rectangle moves with the drawer. At the bottom edge
    // of a panel with y 100 and height 400, a thickness of 109 puts its top at 391.
    const float t = float(thickness());
    switch (config().edge) {
        case DrawerEdge::top: return composite::CellRect{r->x, r->y, r->width, t};
        case DrawerEdge::bottom:
            return composite::CellRect{r->x, r->y + r->height - t, r->width, t};
        case DrawerEdge::left: return composite::CellRect{r->x, r->y, t, r->height};
        case DrawerEdge::right: return composite::CellRect{r->x + r->width - t, r->y, t, r->height};
    }
    return std::nullopt;
}

void DrawerPanel::pointer_moved(composite::CellPoint at) {
    if (pinned_ || !hover_opened_ || !(open_ || animating())) return;
    const auto r = layer_rect();
    if (!r) return;
    // The layer is never thinner than the handle, so a pointer still on the handle's strip counts
    // as inside while the drawer has barely opened. The right and bottom borders count as outside.
    const bool inside =
        at.x >= r->x && at.x < r->x + r->width && at.y >= r->y && at.y < r->y + r->height;
    if (!inside) set_drawer_open(false);
}

void DrawerPanel::selection_changed(std::uint64_t origin, bool empty) {
    if (config().open_on != DrawerTrigger::selection || !child_at(1)) return;
    const bool in_main = composite::lies_within(child_at(0), origin);
    const bool counted = config().scope == DrawerScope::main
                             ? in_main
                             : !in_main && !composite::lies_within(child_at(1), origin);
    // A pick inside the drawer itself counts in neither scope, so using its contents does not open
    // or close it.
    if (!counted) return;
    // Takes effect at once and can bring a hidden handle back, while the opening waits in
    // `pending_`. A newer change replaces the waiting one, so a pick cleared straight away ends as
    // a close.
    held_ = !empty;
    pending_ = empty ? Pending::close : Pending::open;
    redraw();
    // Applied before the next frame, as a render would first.
    QMetaObject::invokeMethod(
        this, [this] { apply_pending(); }, Qt::QueuedConnection);
}

void DrawerPanel::apply_pending() {
    const Pending request = pending_;
    // Cleared before acting, so when both the queued call and `tick` arrive, the second finds
    // nothing to do.
    pending_ = Pending::none;
    if (request == Pending::none) return;
    // A drawer a pick opened stays when the pointer leaves; a cleared pick
    // closes even a pinned one.
    if (request == Pending::close)
        pinned_ = false;
    else
        hover_opened_ = false;
    set_drawer_open(request == Pending::open);
}

void DrawerPanel::record_size(composite::CellRect rect) {
    composite::record_bounds(size_, rect);
}

void DrawerPanel::tick() {
    // Comes first so that the covering and the `drawn` signal below already reflect the request.
    apply_pending();
    cover_main();
    Q_EMIT drawn();
}

void DrawerPanel::set_drawer_child(std::size_t index, PanelPtr panel) {
    if (index > 1) return;
    // A main panel that leaves is no longer under this drawer.
    if (index == 0) composite::cover_containers(child_at(0), panel_id(), false);
    store(index, std::move(panel));
    // Covers a new main panel too if the drawer's body is out at that moment.
    redraw();
}

void DrawerPanel::detach_child(std::size_t index) {
    set_drawer_child(index, nullptr);
}

void DrawerPanel::put_child(std::optional<std::size_t> index, PanelPtr panel) {
    // Without an index the panel goes into the drawer's slot, not the main one.
    set_drawer_child(index.value_or(1), std::move(panel));
}

panel_api::Menu DrawerPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    // The menu's callbacks hold the panel weakly: once it is gone the action does nothing and the
    // mark reads unchecked.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    panel_api::Menu own;
    own.action("drawer-pin-open", i18n::tr("drawer-pin-open"), "icons/pin.svg", [weak] {
        if (auto self = std::dynamic_pointer_cast<DrawerPanel>(weak.lock())) self->toggle_pinned();
    });
    // Must directly follow `action`, as `back()` has to be the pin entry. The callback reads
    // `pinned_` when called, not when the menu is built.
    own.entries().back().checked = [weak] {
        auto self = std::dynamic_pointer_cast<DrawerPanel>(weak.lock());
        return self && self->pinned();
    };
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::drawer
