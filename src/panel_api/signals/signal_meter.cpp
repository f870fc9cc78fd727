/*
 * Draws a signal's level in two steps: updatePolish reads the router into raw_ and out_, then
 * paint turns those stored values into shapes through signal_meter_paint. Property changes and the
 * host's wake signal both lead to request_frame, which starts the two steps, and updatePolish
 * queues the next round itself while the host keeps drawing.
 */
#include "panel_api/signals/signal_meter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "viz/signals/signal_labels.h"
#include "viz/signals/signal_router.h"

namespace zyv::panel_api {

// With raw 0.8, out 0.4 and width 100, the bar is 80 wide and the share 0.5 gives alpha 140 of
// 255. Without a raw value the level is 0 and only the track and marker remain.
MeterPaint signal_meter_paint(std::optional<float> raw, std::optional<float> out, float width,
                              float height, std::optional<float> marker) {
    MeterPaint p;
    const float radius = height / 2;
    p.track = {0, 0, width, height, radius};
    const float level = viz::clamp_or_low(raw.value_or(0.0f), 0.0f, 1.0f);
    // The brightness tells how much of the level passes the gate: 210 when
    // all of it does, 70 when none.
    float alpha = 210.0f;
    // Keeps the division below away from a level at or near zero; such a bar keeps the full 210.
    if (level > 0.0001f) {
        const float share = viz::clamp_or_low(out.value_or(0.0f) / level, 0.0f, 1.0f);
        alpha = std::clamp(std::trunc(70.0f + 140.0f * share), 0.0f, 255.0f);
    }
    p.bar_alpha = alpha / 255.0f;
    if (level > 0.0f) p.bar = MeterRect{0, 0, level * width, height, radius};
    // Half the line's width is taken off so that its middle lies on the gate.
    if (marker) p.marker = MeterRect{width * *marker - 0.75f, 0, 1.5f, height, 0};
    return p;
}

SignalMeterItem::SignalMeterItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitHeight(6);
    connect(this, &SignalMeterItem::changed, this, &SignalMeterItem::request_frame);
}

void SignalMeterItem::set_host(SignalsHost* host) {
    if (host == host_) return;
    // Without this the former host would go on waking the meter.
    disconnect(wake_);
    host_ = host;
    if (host_) wake_ = connect(host_, &SignalsHost::wake, this, &SignalMeterItem::request_frame);
    Q_EMIT changed();
}

void SignalMeterItem::set_signal_id(const QString& id) {
    if (id == signal_id_) return;
    signal_id_ = id;
    Q_EMIT changed();
}

qreal SignalMeterItem::level() const {
    return viz::clamp_or_low(raw_.value_or(0.0f), 0.0f, 1.0f);
}

// Both calls are needed: polish() has updatePolish read new values, update() has paint draw them.
void SignalMeterItem::request_frame() {
    polish();
    update();
}

void SignalMeterItem::updatePolish() {
    // Read on the UI thread before the frame is drawn; the query advances
    // the router.
    raw_.reset();
    // Cleared first, so a lost host, router or signal leaves an empty meter, not the last level.
    out_.reset();
    const auto id = signal_id_of(signal_id_);
    if (host_ && host_->router() && id) {
        raw_ = host_->router()->signal_raw_value(*id);
        if (raw_ && viz::clamp_or_low(*raw_, 0.0f, 1.0f) > 0.0001f)
            out_ = host_->router()->signal_value(*id);
    }
    // Emitted after the reads, so bindings on level see this frame's value. The next request is
    // queued because calling polish() from inside updatePolish would loop within the same frame.
    Q_EMIT painted();
    // The next frame, while something moves.
    if (host_ && isVisible() && host_->keep_drawing())
        QMetaObject::invokeMethod(this, &SignalMeterItem::request_frame, Qt::QueuedConnection);
}

void SignalMeterItem::paint(QPainter* painter) {
    const auto p = signal_meter_paint(
        raw_, out_, float(width()), float(height()),
        marker_shown_ ? std::optional<float>(float(marker_position_)) : std::nullopt);
    painter->setPen(Qt::NoPen);
    auto rect = [](const MeterRect& r) { return QRectF(r.x, r.y, r.width, r.height); };
    painter->setBrush(track_);
    painter->drawRoundedRect(rect(p.track), p.track.radius, p.track.radius);
    if (p.bar) {
        QColor fill = fill_;
        // Replaces whatever alpha fillColor had.
        fill.setAlphaF(p.bar_alpha);
        painter->setBrush(fill);
        painter->drawRoundedRect(rect(*p.bar), p.bar->radius, p.bar->radius);
    }
    if (p.marker) {
        painter->setBrush(marker_color_);
        painter->drawRect(rect(*p.marker));
    }
}

}  // namespace zyv::panel_api
