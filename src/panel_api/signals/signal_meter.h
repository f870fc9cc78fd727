#pragma once
// The live meter of one pool signal: a track, a bar as wide as the level
// before the gate, as bright as the share that passes it, and optionally a
// marker line at the gate. `SignalMeter` in QML reads the router before each
// frame it draws (which advances it) and, while signals still move or audio
// arrives, asks for the next frame; at rest it costs nothing. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>

#include <optional>

#include "panel_api/signals/signals_host.h"

namespace zyv::panel_api {

struct MeterRect {
    float x = 0, y = 0, width = 0, height = 0, radius = 0;
    bool operator==(const MeterRect&) const = default;
};

struct MeterPaint {
    MeterRect track;
    std::optional<MeterRect> bar;
    float bar_alpha = 0;  // 0 … 1
    std::optional<MeterRect> marker;
};

/// The shapes of a meter `width` × `height`: `raw` and `out` are the
/// signal's value before and after the gate (none for a signal without a
/// state), `marker` the gate's position as a share of the width.
MeterPaint signal_meter_paint(std::optional<float> raw, std::optional<float> out, float width,
                              float height, std::optional<float> marker);

class SignalMeterItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SignalMeter)
    Q_PROPERTY(zyv::panel_api::SignalsHost* host READ host WRITE set_host NOTIFY changed)
    Q_PROPERTY(QString signalId READ signal_id WRITE set_signal_id NOTIFY changed)
    Q_PROPERTY(QColor fillColor MEMBER fill_ NOTIFY changed)
    Q_PROPERTY(QColor trackColor MEMBER track_ NOTIFY changed)
    Q_PROPERTY(QColor markerColor MEMBER marker_color_ NOTIFY changed)
    Q_PROPERTY(bool markerShown MEMBER marker_shown_ NOTIFY changed)
    Q_PROPERTY(qreal markerPosition MEMBER marker_position_ NOTIFY changed)
    /// The level the last frame showed (before the gate, 0 … 1).
    Q_PROPERTY(qreal level READ level NOTIFY painted)

public:
    explicit SignalMeterItem(QQuickItem* parent = nullptr);

    SignalsHost* host() const { return host_.data(); }
    void set_host(SignalsHost* host);
    QString signal_id() const { return signal_id_; }
    void set_signal_id(const QString& id);
    qreal level() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();
    void painted();

protected:
    void updatePolish() override;

private:
    void request_frame();

    QPointer<SignalsHost> host_;
    QMetaObject::Connection wake_;
    QString signal_id_;
    QColor fill_, track_, marker_color_;
    bool marker_shown_ = false;
    qreal marker_position_ = 0;
    std::optional<float> raw_, out_;
};

}  // namespace zyv::panel_api
