#pragma once
// The gestures in QML: `DragFling` (drag panning with fling momentum),
// `IdleHoldOff` (the 12 s quiet before a view returns to what it follows)
// and `Scroll` (smoothed and instant scrolling and centring of a Flickable,
// whose offset is minus its contentX or contentY). UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>

#include "panel_kit/gestures/drag_fling.h"
#include "panel_kit/gestures/idle_hold_off.h"
#include "panel_kit/gestures/scroll.h"

namespace zyv::panel_kit {

class DragFlingObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DragFling)
    Q_PROPERTY(bool pressed READ pressed NOTIFY changed)
    /// Whether a fling still has speed to coast with.
    Q_PROPERTY(bool coasting READ coasting NOTIFY changed)
    Q_PROPERTY(bool pastDeadZone READ pastDeadZone NOTIFY changed)

public:
    using QObject::QObject;

    bool pressed() const { return fling_.drag_is_pressed(); }
    bool coasting() const { return fling_.velocity() != 0.0f; }
    bool pastDeadZone() const { return fling_.drag_past_dead_zone().first; }

    Q_INVOKABLE void begin(qreal position);
    /// The scroll delta of a move (0 inside the dead zone).
    Q_INVOKABLE qreal move(qreal position);
    Q_INVOKABLE void release();
    /// This frame's coasting displacement, or undefined when there is none.
    Q_INVOKABLE QVariant step(qreal dt);

    /// Tests and benchmarks step time themselves.
    void set_clock(const Clock& clock) { fling_ = DragFling(clock); }
    DragFling& fling() { return fling_; }

Q_SIGNALS:
    void changed();

private:
    DragFling fling_;
};

class IdleHoldOffObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(IdleHoldOff)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    using QObject::QObject;

    bool waiting() const { return hold_off_.waiting(); }
    /// Manual scrolling now: `elapsed` follows after 12 quiet seconds.
    Q_INVOKABLE void touch();

    void set_clock(const Clock& clock, WaitTimer& timer) { hold_off_ = IdleHoldOff(clock, timer); }

Q_SIGNALS:
    void waitingChanged();
    void elapsed();

private:
    IdleHoldOff hold_off_;
};

class ScrollRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Scroll)
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The scroll position of `flickable` on one axis (px from the start).
    Q_INVOKABLE qreal position(QObject* flickable, bool horizontal) const;
    /// Adds `delta` to the offset (the content follows a drag by `delta`),
    /// kept within the content.
    Q_INVOKABLE void addOffset(QObject* flickable, bool horizontal, qreal delta) const;
    /// One smoothed step toward `target`; true while still moving.
    Q_INVOKABLE bool smoothStep(QObject* flickable, bool horizontal, qreal target, qreal dt) const;
    /// Jumps to `target`; true when it was already there.
    Q_INVOKABLE bool jump(QObject* flickable, bool horizontal, qreal target) const;
    /// Centring positions, or undefined before a layout.
    Q_INVOKABLE QVariant centreForSpan(QObject* flickable, bool horizontal, qreal start,
                                       qreal size) const;
    Q_INVOKABLE QVariant centreForIndex(QObject* flickable, bool horizontal, int index,
                                        int count) const;
};

/// A Flickable's scroll state as the helpers see it, and writing one axis back.
ScrollExtent scroll_extent_of(const QObject* flickable);
void store_scroll_axis(QObject* flickable, const ScrollExtent& extent, bool horizontal);

}  // namespace zyv::panel_kit
