#pragma once
// `StripGesture` in QML: the pointer record of one strip, kept by the view
// that shows it across renders; its `key` names the strip (and the slider
// row around it).

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

#include "panel_kit/slider/strip_gesture.h"

namespace zyv::panel_kit {

class StripGestureObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StripGesture)
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)

public:
    using QObject::QObject;

    QString key() const { return QString::number(gesture_.key()); }
    bool pressed() const { return gesture_.is_pressed(); }

    /// The strip's bounds in window pixels, recorded as it is laid out.
    Q_INVOKABLE void setBounds(qreal x, qreal y, qreal width, qreal height);
    /// The position under window x, or undefined without usable bounds;
    /// `reserve` is the px a drawn knob keeps (see StripGesture::fraction_at).
    Q_INVOKABLE QVariant fractionAt(qreal x, qreal reserve = 0) const;
    Q_INVOKABLE void press();
    Q_INVOKABLE void release();

    StripGesture& gesture() { return gesture_; }

Q_SIGNALS:
    void pressedChanged();

private:
    StripGesture gesture_;
};

}  // namespace zyv::panel_kit
