#pragma once
// Two small charts drawn on a canvas: bars of counts with a hovered bar and
// an optional click (the statistics window), and an arc gauge showing a
// fraction clockwise from the top over a full ring (the health window). The
// geometry is worked out here; BarChart and ArcGauge paint it. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace zyv::panel_api {

/// What a bar chart keeps between frames: where it painted and which bar the
/// pointer is over, each behind its own lock.
class BarChartState {
public:
    std::optional<QRectF> bounds() const;
    void set_bounds(QRectF bounds);
    std::optional<std::size_t> hovered() const;
    /// Stores the index; whether it differs from the stored one.
    bool set_hovered(std::optional<std::size_t> index);

private:
    mutable std::mutex bounds_lock_, hovered_lock_;
    std::optional<QRectF> bounds_;
    std::optional<std::size_t> hovered_;
};

/// A copy of the hovered bar under the lock; clearing asks for no repaint.
std::optional<std::size_t> bar_chart_hovered(const BarChartState& state);
void clear_bar_chart_hover(BarChartState& state);
/// The bar under a pointer at window x; whether the owner must repaint.
bool bar_chart_hover_move(BarChartState& state, std::size_t count, float x);
/// The pointer left the chart: whether a bar was hovered (then repaint).
bool bar_chart_hover_end(BarChartState& state);

/// One rectangle of the chart and its colour.
struct BarRect {
    QRectF rect;
    QColor color;
};
/// The hover column (when a bar is hovered) and one bar per non-zero count.
/// Colours are HSLA; a bar's is low + v (high - low) per component, v its
/// share of the largest count.
std::vector<BarRect> bar_chart_rects(const std::vector<std::uint64_t>& counts, QRectF bounds,
                                     std::optional<std::size_t> hovered, QColor low, QColor high,
                                     QColor hover);

/// The ring of the gauge and the arc of its value, each one closed band.
struct ArcBands {
    QPainterPath track;
    QPainterPath value;  // empty for a fraction of 0
    int value_segments = 0;
    double segment_degrees = 0;
};
ArcBands arc_gauge_bands(QRectF bounds, float fraction, float thickness);

class BarChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList counts READ counts WRITE set_counts NOTIFY changed)
    Q_PROPERTY(QColor low MEMBER low_ NOTIFY changed)
    Q_PROPERTY(QColor high MEMBER high_ NOTIFY changed)
    Q_PROPERTY(QColor hover MEMBER hover_ NOTIFY changed)
    Q_PROPERTY(bool clickable MEMBER clickable_ NOTIFY changed)
    Q_PROPERTY(int hovered READ hovered_index NOTIFY hovered_changed)
public:
    explicit BarChart(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    QVariantList counts() const;
    void set_counts(const QVariantList& counts);
    int hovered_index() const;
    BarChartState& state() { return *state_; }
    /// Forgets the hovered bar (the figures it labelled are gone); it stays
    /// forgotten until the pointer moves.
    Q_INVOKABLE void clearHover();
    /// Hovers bar `index` as the pointer would (none when out of range), for
    /// the keys; a pointer that has not moved since leaves it.
    Q_INVOKABLE void hoverBar(int index);

Q_SIGNALS:
    void changed();
    void hovered_changed();
    /// A click on a bar of a clickable chart.
    void barClicked(int index);

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void hover_at(QPointF at);

    std::vector<std::uint64_t> counts_;
    std::shared_ptr<BarChartState> state_ = std::make_shared<BarChartState>();
    // Where the pointer stood when the hover was forgotten: the window's
    // hover updates for a pointer that has not moved do not bring it back.
    std::optional<QPointF> pointer_, held_at_;
    QColor low_, high_, hover_;
    bool clickable_ = false;
};

class ArcGauge : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor trackColor MEMBER track_ NOTIFY changed)
    Q_PROPERTY(QColor valueColor MEMBER value_ NOTIFY changed)
    Q_PROPERTY(qreal fraction MEMBER fraction_ NOTIFY changed)
    Q_PROPERTY(qreal thickness MEMBER thickness_ NOTIFY changed)
public:
    explicit ArcGauge(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QColor track_, value_;
    qreal fraction_ = 0, thickness_ = 4;
};

}  // namespace zyv::panel_api
