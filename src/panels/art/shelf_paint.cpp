#include "panels/art/shelf_paint.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>

namespace zyv::panels::art {

namespace {

QPolygonF polygon(const CoverQuad& q) {
    QPolygonF p;
    for (const QuadPoint& c : q) p << QPointF(c.x, c.y);
    return p;
}

bool to_quad(const QRectF& from, const CoverQuad& quad, QTransform& out) {
    QPolygonF src;
    src << from.topLeft() << from.topRight() << from.bottomRight() << from.bottomLeft();
    return QTransform::quadToQuad(src, polygon(quad), out);
}

QColor with_alpha(QColor c, float a) {
    c.setAlphaF(std::clamp(a, 0.0f, 1.0f));
    return c;
}

void paint_shadow(QPainter& p, const QRectF& box, float radius) {
    // A soft drop: a few widening washes under the box.
    const qreal drop = box.height() * 0.05, blur = box.height() * 0.1;
    for (int k = 3; k >= 1; --k) {
        const qreal grow = blur * k / 3;
        p.setBrush(QColor(0, 0, 0, int(0.35 * 255 / 3)));
        p.drawRoundedRect(box.translated(0, drop).adjusted(-grow, -grow, grow, grow), radius + grow,
                          radius + grow);
    }
}

}  // namespace

void paint_shelf_scene(QPainter& p, const ShelfScene& s, const ShelfColors& colors,
                       const QImage& placeholder) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    if (s.glow) {
        const qreal r = 0.45 * s.side + 0.08 * s.side + 0.45 * s.side;
        QRadialGradient g(*s.glow, r);
        g.setColorAt(0, with_alpha(colors.accent, 64.0f / 255));
        g.setColorAt(0.45, with_alpha(colors.accent, 40.0f / 255));
        g.setColorAt(1, with_alpha(colors.accent, 0));
        p.setBrush(g);
        p.drawEllipse(*s.glow, r, r);
    }
    for (const SceneReflection& r : s.reflections) {
        QTransform t;
        if (!to_quad(QRectF(0, 0, r.image.width(), r.image.height()), r.quad, t)) continue;
        p.save();
        if (s.vertical)
            p.setClipRect(QRectF(-1e6, r.band_lo, 2e6, double(r.band_hi) - r.band_lo));
        else
            p.setClipRect(QRectF(r.band_lo, -1e6, double(r.band_hi) - r.band_lo, 2e6));
        // The floor under a reflection is the background itself, so the veil's
        // wash of that colour is the piece drawn that much fainter.
        p.setOpacity(r.opacity * (1.0f - r.veil));
        p.setTransform(t);
        p.drawImage(QPointF(0, 0), r.image);
        p.restore();
    }
    for (const SceneCover& c : s.covers) {
        const QPolygonF quad = polygon(c.quad);
        const QRectF box = quad.boundingRect();
        p.save();
        p.setOpacity(c.opacity);
        if (s.shadow) paint_shadow(p, box, c.turned ? 0 : c.radius);
        if (c.image.isNull()) {
            p.setBrush(colors.elevated);
            if (c.turned)
                p.drawPolygon(quad);
            else
                p.drawRoundedRect(box, c.radius, c.radius);
            if (!placeholder.isNull())
                p.drawImage(box.center() - QPointF(placeholder.width(), placeholder.height()) / 2,
                            placeholder);
        } else if (c.turned) {
            QTransform t;
            if (to_quad(c.source, c.quad, t)) {
                p.setTransform(t);
                p.drawImage(c.source, c.image, c.source);
                if (c.veil > 0.008f) {
                    p.setBrush(with_alpha(colors.background, c.veil));
                    if (c.disc)
                        p.drawEllipse(c.source);
                    else
                        p.drawRect(c.source);
                }
                p.resetTransform();
            }
        } else {
            QPainterPath clip;
            clip.addRoundedRect(box, c.radius, c.radius);
            if (c.radius > 0) p.setClipPath(clip);
            p.drawImage(box, c.image, c.source);
            if (c.veil > 0.008f) {
                p.setBrush(with_alpha(colors.background, c.veil));
                p.drawRoundedRect(box, c.radius, c.radius);
            }
        }
        if (c.ring) {
            p.setClipping(false);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colors.accent, 2));
            if (c.turned)
                p.drawPolygon(quad);
            else
                p.drawRoundedRect(box.adjusted(1, 1, -1, -1), c.radius, c.radius);
            p.setPen(Qt::NoPen);
        }
        p.restore();
    }
}

}  // namespace zyv::panels::art
