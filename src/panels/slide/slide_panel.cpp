/*
 * Shows one child at a time and slides between them by interpolating a fractional position, where
 * 1.25 means that slide 1 has moved a quarter width to the left. Button and wheel moves go through
 * go_to_slide(), which records the start position and time; displayed_position() works out the
 * rest from the clock, unless a strip drag holds the position itself. place_pages() turns that
 * position into pages_, which the QML properties read, so it has to run before drawn announces a
 * new position. Moving or removing a slide corrects the active index, settles with at_rest() and
 * then redraws.
 */
#include "panels/slide/slide_panel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "i18n/messages.h"
#include "panel_api/menu/window_entries.h"
#include "panels/composite/container_menus.h"

namespace zyv::panels::slide {

namespace {

// A fraction of the strip's width: on a strip 200 wide the pointer has to travel more than 3
// before a press becomes a drag.
constexpr float kDragThreshold = 0.015f;
constexpr float kWheelStep = 3.0f;
constexpr float kPixelsPerLine = 20.0f;

const dock::PanelKind& slide_kind() {
    return *dock::find_panel_kind("slide");
}

// A slide has no empty places: a stored empty one is left out.
std::vector<PanelPtr> without_empty(std::vector<PanelPtr> children) {
    std::erase(children, nullptr);
    return children;
}

}  // namespace

// For p = 1.25, slide 1 gives -0.25 and slide 2 gives 0.75, while slides 0 and 3 give none.
// Written as a negated less-than, the test also turns away a NaN.
std::optional<float> slide_page_left(std::size_t i, float p) {
    const float offset = float(i) - p;
    if (!(std::abs(offset) < 1.0f)) return std::nullopt;
    return offset;
}

SlidePanel::SlidePanel(SlideConfig config, composite::ContainerEnv env,
                       std::vector<PanelPtr> children)
    : ContainerPanel(slide_kind(), std::move(config), std::move(env),
                     without_empty(std::move(children)), "SlidePanel") {
    const std::size_t count = places_.size();
    // A saved index can lie past the last child, so 7 with three slides becomes 2. The parameter
    // config hides the accessor and has been moved from, hence this->config().
    mutable_config().active =
        count == 0 ? 0 : std::min<std::uint64_t>(this->config().active, count - 1);
    anim_from_ = float(active());
    anim_start_ = composite::at_rest_start(now());
    place_pages();
}

void SlidePanel::refreshFlags() {
    if (controls_flipped()) Q_EMIT drawn();
}

// While the strip is held the drag decides, even before it has moved. Otherwise a transition from
// 1 to 2 at progress 0.25 stands at 1.25.
float SlidePanel::displayed_position() const {
    if (drag_.phase != DragPhase::idle) return drag_.position;
    const float s = composite::reveal_progress(anim_start_, now());
    return anim_from_ + (float(active()) - anim_from_) * s;
}

// A drag needs no frame clock, since strip_move() redraws by itself.
bool SlidePanel::animating() const {
    if (drag_.phase != DragPhase::idle) return false;
    return std::abs(displayed_position() - float(active())) > std::numeric_limits<float>::epsilon();
}

void SlidePanel::place_pages() {
    pages_[0] = pages_[1] = Page{};
    if (places_.empty()) return;
    const float p = displayed_position();
    // The slides left and right of the position; at rest only the shown one.
    const float base = std::floor(p);
    // At p = 1.25 this tries slides 1 and 2. At p = 2 slide 3 is exactly one width away and is
    // dropped, which leaves the second page at -1.
    int k = 0;
    for (float i = base; i <= base + 1 && k < 2; ++i) {
        if (i < 0 || i >= float(places_.size())) continue;
        if (auto left = slide_page_left(std::size_t(i), p)) pages_[k++] = {int(i), *left};
    }
}

void SlidePanel::redraw() {
    place_pages();
    Q_EMIT drawn();
    Q_EMIT changed();
}

// Only the position moves between frames, so changed is not emitted here, unlike in redraw().
void SlidePanel::tick() {
    place_pages();
    Q_EMIT drawn();
}

// With the start equal to the active slide, displayed_position() gives that slide whatever the
// progress is.
void SlidePanel::at_rest() {
    anim_from_ = float(active());
    anim_start_ = composite::at_rest_start(now());
}

void SlidePanel::go_to_slide(std::size_t index) {
    const std::size_t count = places_.size();
    const std::size_t target = count == 0 ? 0 : std::min(index, count - 1);
    if (target == active()) return;
    if (active() < count && places_[active()]) places_[active()]->set_active(false);
    // Read before the active index changes, because displayed_position() depends on it. A move
    // that interrupts another thus starts where the slides stand: halfway from 0 to 2 it starts at
    // 1.
    anim_from_ = displayed_position();
    set_active_page(target);
    if (target < count && places_[target]) places_[target]->set_active(true);
    anim_start_ = now();
    redraw();
}

void SlidePanel::previous() {
    go_to_slide(active() == 0 ? 0 : active() - 1);
}

void SlidePanel::next() {
    go_to_slide(active() + 1);
}

void SlidePanel::add_slide(PanelPtr panel) {
    if (!panel) return;
    const std::size_t before = places_.size();
    places_.push_back(std::move(panel));
    mark_detached();
    contents_edited();
    // The new slide has the index that was the count before, and the panel slides to it. The very
    // first slide takes the path below, since go_to_slide(0) would return early with 0 already
    // active.
    if (before > 0) {
        go_to_slide(before);
        return;
    }
    at_rest();
    redraw();
    places_[active()]->set_active(true);
}

void SlidePanel::remove_slide(std::size_t index) {
    if (index >= places_.size()) return;
    // Released while still in places_, before the erase destroys this element.
    release(places_[index]);
    places_.erase(places_.begin() + std::ptrdiff_t(index));
    mark_detached();
    contents_edited();
    // Keeps the index inside the shorter list: removing slide 2 of three while it is active gives
    // 1, and an empty list gives 0.
    set_active_page(places_.empty() ? 0 : std::min(active(), places_.size() - 1));
    at_rest();
    redraw();
}

void SlidePanel::replace_slide(std::size_t index, PanelPtr panel) {
    if (index >= places_.size() || !panel) return;
    store(index, std::move(panel));
    redraw();
}

void SlidePanel::move_slide_left(std::size_t index) {
    if (index == 0 || index >= places_.size()) return;
    std::swap(places_[index], places_[index - 1]);
    contents_edited();
    // The active index follows the swapped panels, so the same slide stays shown: active 2 moved
    // left becomes 1, and its neighbour 1 becomes 2. at_rest() then stops this from showing as a
    // slide.
    if (active() == index)
        set_active_page(index - 1);
    else if (active() == index - 1)
        set_active_page(index);
    at_rest();
    redraw();
}

void SlidePanel::move_slide_right(std::size_t index) {
    // Adding to index rather than subtracting from the size keeps the test right for an empty
    // list.
    if (index + 1 >= places_.size()) return;
    std::swap(places_[index], places_[index + 1]);
    contents_edited();
    if (active() == index)
        set_active_page(index + 1);
    else if (active() == index + 1)
        set_active_page(index);
    at_rest();
    redraw();
}

void SlidePanel::put_child(std::optional<std::size_t> index, PanelPtr panel) {
    if (index)
        replace_slide(*index, std::move(panel));
    else
        add_slide(std::move(panel));
}

// Turns add up until a step of three lines is full and the rest is kept: -7 goes forward twice and
// leaves -1. A pixel delta of -60 counts as -3 lines, which is one step.
void SlidePanel::wheel(float dx, float dy, bool pixels) {
    float d = dx + dy;
    if (pixels) d /= kPixelsPerLine;
    // Checked before adding, since an infinite sum would never leave the loops below and a NaN
    // would stay in the sum for good.
    if (!std::isfinite(d)) return;
    wheel_accum_ += d;
    while (wheel_accum_ <= -kWheelStep) {
        wheel_accum_ += kWheelStep;
        next();
    }
    while (wheel_accum_ >= kWheelStep) {
        wheel_accum_ -= kWheelStep;
        previous();
    }
}

void SlidePanel::record_strip(composite::CellRect rect) {
    composite::record_bounds(strip_, rect);
}

void SlidePanel::strip_press(composite::CellPoint at) {
    // Before the strip was laid out once its extent is unknown: no drag.
    auto f = composite::axis_fraction(strip_, true, at);
    if (!f) return;
    const float p = displayed_position();
    // The drag starts from the displayed position, so pressing during a transition holds the
    // slides where they are.
    drag_ = {*f, p, p, DragPhase::pressed};
    redraw();
}

void SlidePanel::strip_move(composite::CellPoint at) {
    if (drag_.phase == DragPhase::idle) return;
    auto f = composite::axis_fraction(strip_, true, at);
    if (!f) return;
    // Moving left gives a positive delta and so a later slide: from 0.5 to 0.2 on slide 1 gives
    // 1.3. Once the threshold is passed the phase stays moved, so coming back near the start still
    // follows the pointer.
    const float delta = drag_.start_fraction - *f;
    if (std::abs(delta) > kDragThreshold) drag_.phase = DragPhase::moved;
    if (drag_.phase != DragPhase::moved) return;
    const float last = places_.empty() ? 0.0f : float(places_.size() - 1);
    drag_.position = std::clamp(drag_.start_position + delta, 0.0f, last);
    redraw();
}

void SlidePanel::strip_release() {
    const DragPhase was = drag_.phase;
    drag_.phase = DragPhase::idle;
    if (was == DragPhase::idle) return;
    if (was == DragPhase::pressed) {
        redraw();
        return;
    }
    const float last = places_.empty() ? 0.0f : float(places_.size() - 1);
    // Rounds to the nearest slide, so 1.6 settles on 2 and 1.3 returns to 1. With no slides the
    // target is 0, equal to the active index, and places_ is not read.
    const auto target = std::size_t(std::clamp(std::round(drag_.position), 0.0f, last));
    if (target != active()) {
        if (active() < places_.size() && places_[active()]) places_[active()]->set_active(false);
        set_active_page(target);
        if (places_[target]) places_[target]->set_active(true);
    }
    // The settling transition starts where the pointer left the slides, also when the active slide
    // stays the same.
    anim_from_ = drag_.position;
    anim_start_ = now();
    redraw();
}

panel_api::Menu SlidePanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    // Menu actions hold the panel weakly: an open menu does not keep it alive, and an action run
    // after it is gone does nothing.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto run = [weak](void (SlidePanel::*op)()) {
        return [weak, op] {
            if (auto self = std::dynamic_pointer_cast<SlidePanel>(weak.lock())) ((*self).*op)();
        };
    };
    panel_api::Menu own;
    panel_api::MenuEntry prev;
    prev.id = "slide-previous";
    prev.label = i18n::tr(prev.id);
    prev.icon = "icons/chevron-left.svg";
    prev.enabled = active() > 0;
    prev.action = run(&SlidePanel::previous);
    own.add(std::move(prev));
    panel_api::MenuEntry nxt;
    nxt.id = "slide-next";
    nxt.label = i18n::tr(nxt.id);
    nxt.icon = "icons/chevron-right.svg";
    nxt.enabled = active() + 1 < places_.size();
    nxt.action = run(&SlidePanel::next);
    own.add(std::move(nxt));
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

void SlidePanel::openMenu(const QString& which, qreal x, qreal y) {
    auto self = shared_from_this();
    panel_api::Menu menu;
    if (which == QLatin1String("host"))
        // The framework's entries too: Pop Out and Close are the only way
        // to move or close a container that fills its group.
        menu = panel_api::panel_menu(*this, {}, env_.window);
    else if (which == QLatin1String("add"))
        menu = composite::composite_add_menu({}, env_, {self, std::nullopt});
    else if (which == QLatin1String("child") && active() < places_.size())
        menu = composite::composite_child_menu({}, composite::child_menu_inputs(self, active()));
    // An unknown name, or "child" with no slides, leaves the menu empty and nothing opens.
    if (!menu.empty()) menus()->show(std::move(menu), {x, y});
}

}  // namespace zyv::panels::slide
