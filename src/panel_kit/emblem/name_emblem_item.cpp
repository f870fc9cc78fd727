/*
 * Paints the emblem of a name as a Qt Quick item. Each setter stores its value, asks repaint_ for
 * a repaint and then signals; itemChange passes item changes on to the same helper. The quads are
 * not kept: paint computes them again from the seed and the current size.
 */
#include "panel_kit/emblem/name_emblem_item.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "design/name_color.h"
#include "panel_kit/emblem/name_emblem.h"

namespace zyv::panel_kit {

// The shapes are smoothed as they are painted; the picture itself is drawn
// unscaled, so it needs neither smoothing nor antialiased edges.
NameEmblemItem::NameEmblemItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(false);
    setSmooth(false);
}

void NameEmblemItem::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    // The seed is refreshed here alone, so paint never touches the string.
    seed_ = design::name_hash_or_zero(name.toStdString(), {});
    repaint_.request(*this);
    Q_EMIT nameChanged();
}

void NameEmblemItem::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    repaint_.request(*this);
    Q_EMIT colorChanged();
}

void NameEmblemItem::setRadius(qreal radius) {
    if (radius == radius_) return;
    radius_ = radius;
    repaint_.request(*this);
    Q_EMIT radiusChanged();
}

// Leaves name_ alone, so calling setName afterwards with the name already held returns early and
// keeps this seed.
void NameEmblemItem::set_seed(std::uint64_t seed) {
    seed_ = seed;
    repaint_.request(*this);
}

void NameEmblemItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    repaint_.item_changed(*this, change);
}

void NameEmblemItem::paint(QPainter* painter) {
    EmblemPaint paint;
    name_emblem_quads(seed_, 0.0f, 0.0f, float(width()), float(height()), paint);
    if (paint.count == 0) return;
    QColor ink = color_;
    // Replaces any alpha color_ carries, so a translucent ink is painted no fainter.
    ink.setAlphaF(paint.alpha);
    painter->setRenderHint(QPainter::Antialiasing);
    if (radius_ > 0) {
        // Capped at half of each side, so an oversized radius gives a pill or a circle.
        const qreal r = std::min({radius_, width() / 2, height() / 2});
        QPainterPath tile;
        tile.addRoundedRect(QRectF(0, 0, width(), height()), r, r);
        painter->setClipPath(tile);
    }
    for (std::size_t i = 0; i < paint.count; ++i) {
        const EmblemQuad& q = paint.quads[i];
        QRectF rect(q.x, q.y, q.width, q.height);
        if (q.border > 0.0f) {
            // The ring's stroke lies inside the quad, as a border does.
            const qreal half = q.border / 2.0;
            // A pen is centred on its path, hence the inset by half the stroke: a 40 px ring with
            // a 2 px border is drawn as a 38 px path of radius 19, whose outer edge meets the
            // quad's.
            rect.adjust(half, half, -half, -half);
            const qreal r = std::max(0.0, qreal(q.radius) - half);
            painter->setPen(QPen(ink, q.border));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(rect, r, r);
        } else {
            painter->setPen(Qt::NoPen);
            painter->setBrush(ink);
            painter->drawRoundedRect(rect, q.radius, q.radius);
        }
    }
}

}  // namespace zyv::panel_kit
