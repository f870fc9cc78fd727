/*
 * Draws a bar chart with a hovered bar and a ring-shaped gauge, with the geometry in plain
 * functions apart from the two QML items. Painting the bar chart records its bounds in the shared
 * BarChartState; pointer moves read those bounds to find the bar, and a changed hover asks for a
 * repaint. The hover can also be set or cleared from outside, and it is then held against a
 * pointer that has not moved. The gauge has no state beyond its properties.
 */
#include "panel_api/charts/charts.h"

#include <QCursor>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zyv::panel_api {

std::optional<QRectF> BarChartState::bounds() const {
    // QQuickPaintedItem can paint on the scene graph's render thread while hover events arrive on
    // the UI thread. Both go through this state, so bounds and hover are copied in and out under a
    // lock, each with its own.
    std::lock_guard lock(bounds_lock_);
    return bounds_;
}

void BarChartState::set_bounds(QRectF bounds) {
    std::lock_guard lock(bounds_lock_);
    bounds_ = bounds;
}

std::optional<std::size_t> BarChartState::hovered() const {
    std::lock_guard lock(hovered_lock_);
    return hovered_;
}

bool BarChartState::set_hovered(std::optional<std::size_t> index) {
    std::lock_guard lock(hovered_lock_);
    // The result tells callers whether anything changed, so moving within one bar causes neither a
    // repaint nor a signal.
    if (index == hovered_) return false;
    hovered_ = index;
    return true;
}

std::optional<std::size_t> bar_chart_hovered(const BarChartState& state) {
    return state.hovered();
}

void clear_bar_chart_hover(BarChartState& state) {
    // The result is dropped here; a caller that has to repaint on a change uses
    // bar_chart_hover_end instead.
    state.set_hovered(std::nullopt);
}

bool bar_chart_hover_move(BarChartState& state, std::size_t count, float x) {
    std::optional<std::size_t> index;
    const auto b = state.bounds();
    if (count > 0 && b && b->width() > 0) {
        const double dx = x - b->x();
        // The right edge is excluded, so adjoining bars do not share a point. With 10 bars on 100
        // px, x 37 gives floor(3.7), bar 3. The min guards against rounding up to `count` just
        // short of the edge. Outside the bounds, or before any are known, the index stays empty
        // and the hover is cleared.
        if (dx >= 0 && dx < b->width())
            index = std::min(std::size_t(std::floor(dx / b->width() * double(count))), count - 1);
    }
    return state.set_hovered(index);
}

bool bar_chart_hover_end(BarChartState& state) {
    return state.set_hovered(std::nullopt);
}

std::vector<BarRect> bar_chart_rects(const std::vector<std::uint64_t>& counts, QRectF bounds,
                                     std::optional<std::size_t> hovered, QColor low, QColor high,
                                     QColor hover) {
    std::vector<BarRect> out;
    const std::size_t n = counts.size();
    if (n == 0) return out;
    const std::uint64_t max = *std::max_element(counts.begin(), counts.end());
    // With all counts at zero nothing is drawn, not even the hover column, and the division by max
    // below is avoided.
    if (max == 0) return out;
    const double w = bounds.width(), h = bounds.height();
    const double slot = w / double(n);
    // A 1 px gap parts the bars while a slot has at least 3 px: 20 bars on 100 px get slots of 5
    // and bars of 4. With 50 bars the slot is 2 and the gap goes. Bars are at least 1 px wide, so
    // with more bars than pixels they overlap.
    const double gap = slot >= 3 ? 1 : 0;
    const double bar = std::max(slot - gap, 1.0);
    // The column goes in first, so the bar itself is painted over it. It spans the full height and
    // also marks a bar whose count is 0. An index past the end, left from a longer list, is
    // skipped.
    if (hovered && *hovered < n) {
        QColor column = hover;
        column.setAlphaF(20.0 / 255.0);
        out.push_back({QRectF(bounds.x() + double(*hovered) * slot, bounds.y(), bar, h), column});
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (counts[i] == 0) continue;
        const double v = double(counts[i]) / double(max);
        // Small counts keep a visible 2 px: with a maximum of 1000 on 100 px, a count of 1 would
        // be 0.1 px high. Zero counts were skipped above, so they stay empty.
        const double height = std::max(h * v, 2.0);
        QColor color = hover;
        if (!(hovered && *hovered == i)) {
            // Mixes by the bar's share of the maximum: the tallest bar has the `high` colour, and
            // a count of 1 against 4 lies a quarter of the way from `low`. Hue is mixed as a plain
            // number, so it does not take the short way round through red.
            auto mix = [v](double a, double b) { return a + v * (b - a); };
            // A grey has no hue (Qt reports -1): it takes the other end's, so
            // the mix stays a colour; two greys stay without one.
            double low_hue = low.hslHueF(), high_hue = high.hslHueF();
            if (low_hue < 0) low_hue = high_hue;
            if (high_hue < 0) high_hue = low_hue;
            color = QColor::fromHslF(low_hue < 0 ? -1.0f : float(mix(low_hue, high_hue)),
                                     float(mix(low.hslSaturationF(), high.hslSaturationF())),
                                     float(mix(low.lightnessF(), high.lightnessF())),
                                     float(mix(low.alphaF(), high.alphaF())));
        }
        out.push_back(
            {QRectF(bounds.x() + double(i) * slot, bounds.y() + h - height, bar, height), color});
    }
    return out;
}

namespace {

QPointF on_circle(QPointF centre, double radius, double degrees) {
    // With y pointing down, -90 degrees is the top of the circle, 0 the right and 90 the bottom.
    const double a = degrees * M_PI / 180.0;
    return {centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a)};
}

/// One closed band along `segments` (start, end in degrees, y down, so a
/// growing angle runs clockwise).
QPainterPath band(QPointF centre, double outer, double inner,
                  const std::vector<std::pair<double, double>>& segments) {
    QPainterPath path;
    if (segments.empty()) return path;
    const QRectF out_rect(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    const QRectF in_rect(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    // The outline runs along the outer edge, crosses to the inner one at the end angle and comes
    // back through the segments in reverse. Each segment must start where the one before it ends,
    // or arcTo joins them with a straight line.
    path.moveTo(on_circle(centre, outer, segments.front().first));
    // Qt counts angles counter-clockwise with y up: both are negated.
    for (const auto& [a, b] : segments) path.arcTo(out_rect, -a, -(b - a));
    path.lineTo(on_circle(centre, inner, segments.back().second));
    for (auto it = segments.rbegin(); it != segments.rend(); ++it)
        path.arcTo(in_rect, -it->second, it->second - it->first);
    path.closeSubpath();
    return path;
}

}  // namespace

ArcBands arc_gauge_bands(QRectF bounds, float fraction, float thickness) {
    ArcBands bands;
    const double r = std::min(bounds.width(), bounds.height()) / 2;
    if (r <= 0) return bands;
    const QPointF centre = bounds.center();
    // A thickness of the radius or more brings the inner edge to the centre, so the ring becomes a
    // filled disc or wedge.
    const double inner = std::max(r - double(thickness), 0.0);
    bands.track = band(centre, r, inner, {{-90, 0}, {0, 90}, {90, 180}, {180, 270}});
    const double sweep = std::clamp(double(fraction), 0.0, 1.0) * 360.0;
    if (sweep > 0) {
        // The arc is split into equal parts of at most 90 degrees, starting at the top. A fraction
        // of 0.6 sweeps 216 degrees, so k is 3 and the step 72: -90 to -18, -18 to 54, 54 to 126.
        // The check above keeps k at 1 or more for the division.
        const int k = int(std::ceil(sweep / 90.0));
        const double step = sweep / k;
        std::vector<std::pair<double, double>> segments;
        for (int j = 0; j < k; ++j) segments.emplace_back(-90 + j * step, -90 + (j + 1) * step);
        bands.value = band(centre, r, inner, segments);
        bands.value_segments = k;
        bands.segment_degrees = step;
    }
    return bands;
}

// ---- the items

BarChart::BarChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setObjectName(QStringLiteral("bar-chart"));
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &BarChart::changed, this, [this] {
        setCursor(clickable_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    });
}

void BarChart::paint(QPainter* painter) {
    const QRectF bounds(0, 0, width(), height());
    // Pointer positions are in the same item coordinates, so the hover is matched against the size
    // last painted.
    state_->set_bounds(bounds);
    for (const auto& r : bar_chart_rects(counts_, bounds, state_->hovered(), low_, high_, hover_))
        painter->fillRect(r.rect, r.color);
}

QVariantList BarChart::counts() const {
    QVariantList list;
    for (auto c : counts_) list.push_back(qulonglong(c));
    return list;
}

void BarChart::set_counts(const QVariantList& counts) {
    counts_.clear();
    // A value that does not convert to a number becomes 0 and gets no bar, but it still takes up a
    // slot.
    for (const auto& c : counts) counts_.push_back(c.toULongLong());
    Q_EMIT changed();
}

int BarChart::hovered_index() const {
    const auto h = state_->hovered();
    return h ? int(*h) : -1;
}

void BarChart::hover_at(QPointF at) {
    // Recorded even when the event is ignored below, so that a later hoverBar or clearHover holds
    // at the latest position.
    pointer_ = at;
    // After hoverBar or clearHover, an event at the very same point is taken as a repeat and
    // changes nothing. The first event at another point ends the hold, and the pointer chooses the
    // bar again.
    if (held_at_ && *held_at_ == *pointer_) return;
    held_at_.reset();
    if (bar_chart_hover_move(*state_, counts_.size(), float(at.x()))) {
        update();
        Q_EMIT hovered_changed();
    }
}

// A pointer that jumps onto the chart in one move enters without moving
// over it: the bar it lands on is hovered all the same.
void BarChart::hoverEnterEvent(QHoverEvent* event) {
    hover_at(event->position());
}

void BarChart::hoverMoveEvent(QHoverEvent* event) {
    hover_at(event->position());
}

void BarChart::hoverLeaveEvent(QHoverEvent*) {
    pointer_.reset();
    // The hold is dropped as well, so a pointer coming back at the same point hovers its bar at
    // once.
    held_at_.reset();
    if (bar_chart_hover_end(*state_)) {
        update();
        Q_EMIT hovered_changed();
    }
}

void BarChart::clearHover() {
    // Holds the current pointer position, so a repeated hover event there does not bring the
    // cleared bar back. With no pointer on the chart this is empty, and the next enter counts at
    // once.
    held_at_ = pointer_;
    if (bar_chart_hover_end(*state_)) {
        update();
        Q_EMIT hovered_changed();
    }
}

void BarChart::hoverBar(int index) {
    // A still pointer's re-delivered hover does not take the bar back.
    held_at_ = pointer_;
    std::optional<std::size_t> at;
    // The sign is tested before the cast, since -1 as a size_t would be a huge index. A negative
    // index or one past the end clears the hover.
    if (index >= 0 && std::size_t(index) < counts_.size()) at = std::size_t(index);
    if (state_->set_hovered(at)) {
        update();
        Q_EMIT hovered_changed();
    }
}

void BarChart::mousePressEvent(QMouseEvent* event) {
    if (!clickable_) {
        // An ignored press passes on to the item beneath, so a chart that is not clickable does
        // not swallow it.
        event->ignore();
        return;
    }
    // The click reports the hovered bar, not one worked out from the press position, so after
    // hoverBar it is the bar set there. With no bar hovered the press is taken but nothing is
    // signalled.
    if (auto h = bar_chart_hovered(*state_)) Q_EMIT barClicked(int(*h));
}

ArcGauge::ArcGauge(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &ArcGauge::changed, this, [this] { update(); });
}

void ArcGauge::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const auto bands =
        arc_gauge_bands(QRectF(0, 0, width(), height()), float(fraction_), float(thickness_));
    painter->fillPath(bands.track, track_);
    // Painted over the track, which is a full ring. At fraction 0 this path is empty and just the
    // track shows.
    painter->fillPath(bands.value, value_);
}

}  // namespace zyv::panel_api
