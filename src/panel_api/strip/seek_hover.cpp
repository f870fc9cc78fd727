/*
 * Turns pointer positions in window coordinates into a hover state shared with the owning view,
 * and emits changed() when that state or the duration changes. Moves are measured against the
 * strip bounds last given to recordStrip.
 */
#include "panel_api/strip/seek_hover.h"

#include "panel_api/strip/strip_marks.h"

namespace zyv::panel_api {

SeekHover::SeekHover(QObject* parent)
    : QObject(parent),
      state_(std::make_shared<panel_kit::SeekHoverState>()),
      geometry_(std::make_shared<panel_kit::StripGeometry>()) {}

void SeekHover::set_duration(double seconds) {
    if (seconds == duration_) return;
    duration_ = seconds;
    Q_EMIT changed();
}

QString SeekHover::label() const {
    const auto [on, f] = state_->read();
    return on ? QString::fromStdString(hover_time_text(f, duration_)) : QString();
}

void SeekHover::recordStrip(qreal left, qreal width) {
    geometry_->record(float(left), float(width));
}

void SeekHover::pointerMoved(qreal window_x) {
    const auto f = panel_kit::strip_fraction(*geometry_, float(window_x));
    // A position without a fraction switches the hover off.
    if (panel_kit::set_seek_hover(*state_, f.has_value(), f.value_or(0))) redraw();
}

void SeekHover::pointerLeft() {
    const auto [on, f] = state_->read();
    // Passes the old fraction back, so leaving changes only the on/off part.
    if (panel_kit::set_seek_hover(*state_, false, f)) redraw();
}

void SeekHover::redraw() {
    ++redraws_;
    Q_EMIT changed();
}

}  // namespace zyv::panel_api
