/*
 * Passes QML's calls on to the strip's gesture record, narrowing coordinates to float, and signals
 * `pressedChanged` only when the pressed state flips, so a repeated press or release is silent.
 */
#include "panel_kit/qml_types/strip_object.h"

namespace zyv::panel_kit {

void StripGestureObject::setBounds(qreal x, qreal y, qreal width, qreal height) {
    gesture_.set_bounds({float(x), float(y), float(width), float(height)});
}

QVariant StripGestureObject::fractionAt(qreal x, qreal reserve) const {
    auto t = gesture_.fraction_at(float(x), float(reserve));
    // An invalid QVariant reads as undefined in QML.
    return t ? QVariant(double(*t)) : QVariant();
}

void StripGestureObject::press() {
    if (gesture_.is_pressed()) return;
    gesture_.press();
    Q_EMIT pressedChanged();
}

void StripGestureObject::release() {
    if (!gesture_.is_pressed()) return;
    gesture_.release();
    Q_EMIT pressedChanged();
}

}  // namespace zyv::panel_kit
