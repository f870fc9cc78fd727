#include "panels/art/shelf_paint.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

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

// A black square's shadow blurred by a tenth of its side, made once: the
// blur grows with the box, so one picture scaled to each box serves all.
constexpr int kShadowBox = 128, kShadowPad = 32;

QImage make_shadow() {
    const int n = kShadowBox + 2 * kShadowPad;
    std::vector<float> a(std::size_t(n) * n, 0.0f), b(a.size());
    for (int y = kShadowPad; y < kShadowPad + kShadowBox; ++y)
        for (int x = kShadowPad; x < kShadowPad + kShadowBox; ++x) a[std::size_t(y) * n + x] = 1;
    // Three box passes each way come close to a gaussian of the blur radius.
    const int r = kShadowBox / 10 / 2;
    for (int pass = 0; pass < 6; ++pass) {
        const bool across = pass % 2 == 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float sum = 0;
                for (int k = -r; k <= r; ++k) {
                    const int xx = across ? x + k : x, yy = across ? y : y + k;
                    if (xx >= 0 && xx < n && yy >= 0 && yy < n) sum += a[std::size_t(yy) * n + xx];
                }
                b[std::size_t(y) * n + x] = sum / float(2 * r + 1);
            }
        std::swap(a, b);
    }
    QImage out(n, n, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < n; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < n; ++x)
            line[x] = qRgba(0, 0, 0, int(std::lround(a[std::size_t(y) * n + x] * 0.35f * 255)));
    }
    return out;
}

void paint_shadow(QPainter& p, const QRectF& box) {
    static const QImage shadow = make_shadow();
    // A blur scaled up needs no filtering.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qreal sx = box.width() / kShadowBox, sy = box.height() / kShadowBox;
    const QRectF at(box.left() - kShadowPad * sx, box.top() + box.height() * 0.05 - kShadowPad * sy,
                    shadow.width() * sx, shadow.height() * sy);
    p.drawImage(at, shadow);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace

void paint_shelf_scene(QPainter& p, const ShelfScene& s, const ShelfColors& colors,
                       const QImage& placeholder) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Pictures under a perspective transform are filled far faster without
    // edge antialiasing; only the glow and the ring are smoothed.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    if (s.glow) {
        const qreal r = 0.45 * s.side + 0.08 * s.side + 0.45 * s.side;
        QRadialGradient g(*s.glow, r);
        g.setColorAt(0, with_alpha(colors.accent, 64.0f / 255));
        g.setColorAt(0.45, with_alpha(colors.accent, 40.0f / 255));
        g.setColorAt(1, with_alpha(colors.accent, 0));
        p.setBrush(g);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawEllipse(*s.glow, r, r);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    for (const SceneReflection& r : s.reflections) {
        const QRectF whole(0, 0, r.image.width(), r.image.height());
        p.save();
        if (s.vertical)
            p.setClipRect(QRectF(-1e6, r.band_lo, 2e6, double(r.band_hi) - r.band_lo));
        else
            p.setClipRect(QRectF(r.band_lo, -1e6, double(r.band_hi) - r.band_lo, 2e6));
        // The floor under a reflection is the background itself, so the veil's
        // wash of that colour is the piece drawn that much fainter.
        p.setOpacity(r.opacity * (1.0f - r.veil));
        QTransform t;
        if (to_quad(whole, r.quad, t)) {
            p.setTransform(t);
            p.drawImage(QPointF(0, 0), r.image);
        }
        p.restore();
    }
    for (const SceneCover& c : s.covers) {
        const QPolygonF quad = polygon(c.quad);
        const QRectF box = quad.boundingRect();
        p.save();
        p.setOpacity(c.opacity);
        if (s.shadow) paint_shadow(p, box);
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
            p.setRenderHint(QPainter::Antialiasing, true);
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
