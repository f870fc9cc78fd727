/*
 * Adapts the drag, hold-off and scroll helpers to QML. The two gesture objects hold a helper and
 * turn its state changes into signals, while the scroll functions keep nothing: they read a
 * Flickable into a ScrollExtent, let a helper work on it and, where something moves, write one
 * axis back. scroll_extent_of and store_scroll_axis must stay exact inverses, or repeated steps
 * would drift.
 */
#include "panel_kit/qml_types/gesture_objects.h"

#include <algorithm>

namespace zyv::panel_kit {
namespace {

float number(const QObject* o, const char* name) {
    // A missing property reads as an invalid QVariant and so as 0, without an error.
    return float(o->property(name).toDouble());
}

}  // namespace

void DragFlingObject::begin(qreal position) {
    fling_.drag_begin(float(position));
    Q_EMIT changed();
}

qreal DragFlingObject::move(qreal position) {
    const bool was_past = pastDeadZone();
    const float delta = fling_.drag_move(float(position));
    // Moves come in quick succession, so bindings are told only when the dead zone is crossed.
    if (pastDeadZone() != was_past) Q_EMIT changed();
    return delta;
}

void DragFlingObject::release() {
    fling_.drag_release();
    Q_EMIT changed();
}

QVariant DragFlingObject::step(qreal dt) {
    const bool was = coasting();
    auto d = fling_.gesture_fling_step(float(dt));
    // Comparing around the step reports the frame on which the coasting ends. No displacement
    // becomes undefined in QML, which stays distinct from 0.
    if (coasting() != was) Q_EMIT changed();
    return d ? QVariant(double(*d)) : QVariant();
}

void IdleHoldOffObject::touch() {
    const bool was = waiting();
    // The cast holds because `this` is the object handed over. When the wait ends, waitingChanged
    // goes out before `elapsed`; a touch during a wait emits nothing below.
    hold_off_.hold_off_touch(this, [](QObject& view) {
        auto& self = static_cast<IdleHoldOffObject&>(view);
        Q_EMIT self.waitingChanged();
        Q_EMIT self.elapsed();
    });
    if (waiting() != was) Q_EMIT waitingChanged();
}

ScrollExtent scroll_extent_of(const QObject* f) {
    ScrollExtent e;
    if (!f) return e;
    e.viewport_width = number(f, "width");
    e.viewport_height = number(f, "height");
    // A Flickable's content may begin at an origin other than 0: contentX 130 with originX -20 is
    // 150 px from the start, so the offset is -150.
    e.offset_x = -(number(f, "contentX") - number(f, "originX"));
    e.offset_y = -(number(f, "contentY") - number(f, "originY"));
    // Content smaller than the viewport gives 0, which leaves no room to scroll.
    e.max_x = std::max(number(f, "contentWidth") - e.viewport_width, 0.0f);
    e.max_y = std::max(number(f, "contentHeight") - e.viewport_height, 0.0f);
    return e;
}

void store_scroll_axis(QObject* f, const ScrollExtent& e, bool horizontal) {
    if (!f) return;
    // Undoes the reading above: offset -150 with originX -20 gives contentX 130. The other axis is
    // left untouched.
    if (horizontal)
        f->setProperty("contentX", double(-e.offset_x + number(f, "originX")));
    else
        f->setProperty("contentY", double(-e.offset_y + number(f, "originY")));
}

qreal ScrollRules::position(QObject* flickable, bool horizontal) const {
    const ScrollExtent e = scroll_extent_of(flickable);
    return horizontal ? -e.offset_x : -e.offset_y;
}

void ScrollRules::addOffset(QObject* flickable, bool horizontal, qreal delta) const {
    ScrollExtent e = scroll_extent_of(flickable);
    float& offset = horizontal ? e.offset_x : e.offset_y;
    const float max = horizontal ? e.max_x : e.max_y;
    // Offsets run from -max at the end to 0 at the start: with max 300, offset -280 and delta -50
    // stop at -300.
    offset = std::clamp(offset + float(delta), -max, 0.0f);
    store_scroll_axis(flickable, e, horizontal);
}

bool ScrollRules::smoothStep(QObject* flickable, bool horizontal, qreal target, qreal dt) const {
    ScrollExtent e = scroll_extent_of(flickable);
    const bool moving = smooth_scroll_step(e, horizontal, float(target), float(dt));
    // Stored even when the movement is over, so that the offset left by the last step reaches the
    // Flickable.
    store_scroll_axis(flickable, e, horizontal);
    return moving;
}

bool ScrollRules::jump(QObject* flickable, bool horizontal, qreal target) const {
    ScrollExtent e = scroll_extent_of(flickable);
    const bool arrived = jump_scroll(e, horizontal, float(target));
    // On arrival nothing is written, which spares the Flickable a needless property change.
    if (!arrived) store_scroll_axis(flickable, e, horizontal);
    return arrived;
}

QVariant ScrollRules::centreForSpan(QObject* flickable, bool horizontal, qreal start,
                                    qreal size) const {
    auto p =
        centre_offset_for_span(scroll_extent_of(flickable), horizontal, float(start), float(size));
    return p ? QVariant(double(*p)) : QVariant();
}

QVariant ScrollRules::centreForIndex(QObject* flickable, bool horizontal, int index,
                                     int count) const {
    // Checked before the casts, since a negative int would become a huge size_t.
    if (index < 0 || count < 0) return {};
    auto p = centre_offset_for_index(scroll_extent_of(flickable), horizontal, std::size_t(index),
                                     std::size_t(count));
    return p ? QVariant(double(*p)) : QVariant();
}

}  // namespace zyv::panel_kit
