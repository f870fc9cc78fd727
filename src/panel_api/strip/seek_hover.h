#pragma once
// The invisible layer over a time strip that follows the pointer and marks
// the position under it with the time it stands for. The owning view
// records the strip's bounds as it lays the strip out; a move stores the
// fraction and asks for a redraw only when the hover changed. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>

#include "panel_kit/gestures/seek_hover.h"

namespace zyv::panel_api {

class SeekHover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Seconds the whole strip stands for.
    Q_PROPERTY(double duration READ duration WRITE set_duration NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    /// The time under the pointer ("1:05").
    Q_PROPERTY(QString label READ label NOTIFY changed)

public:
    explicit SeekHover(QObject* parent = nullptr);

    double duration() const { return duration_; }
    void set_duration(double seconds);
    bool active() const { return state_->read().first; }
    double fraction() const { return state_->read().second; }
    QString label() const;

    /// The strip's left edge (window coordinates) and width as laid out.
    Q_INVOKABLE void recordStrip(qreal left, qreal width);
    /// A pointer move over the layer at window x.
    Q_INVOKABLE void pointerMoved(qreal window_x);
    Q_INVOKABLE void pointerLeft();

    /// The records the owning view shares with the layer.
    const std::shared_ptr<panel_kit::SeekHoverState>& state() const { return state_; }
    const std::shared_ptr<panel_kit::StripGeometry>& geometry() const { return geometry_; }
    /// Redraws asked for so far.
    int redraws() const { return redraws_; }

Q_SIGNALS:
    /// The hover changed; the owning view draws again.
    void changed();

private:
    void redraw();

    std::shared_ptr<panel_kit::SeekHoverState> state_;
    std::shared_ptr<panel_kit::StripGeometry> geometry_;
    double duration_ = 0;
    int redraws_ = 0;
};

}  // namespace zyv::panel_api
