#include "panels/art/shelf_paint.h"

#include "panels/art/shelf_warp.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <span>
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

// The painter's own picture when it paints straight onto one without
// scaling, turning or clipping to more than a rectangle, with the whole
// pixels its clip keeps and its shift; null otherwise.
QImage* plain_target(QPainter& p, QPoint& shift, QRect& kept) {
    QPaintDevice* device = p.device();
    if (!device || device->devType() != QInternal::Image ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (!can_warp_onto(*image)) return nullptr;
    const QTransform t = p.combinedTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx()) ||
        t.dy() != std::round(t.dy()))
        return nullptr;
    shift = QPoint(int(t.dx()), int(t.dy()));
    kept = image->rect();
    if (p.hasClipping()) {
        const QRegion clip = p.clipRegion();
        if (clip.rectCount() != 1) return nullptr;
        kept = kept.intersected(clip.boundingRect().translated(shift));
    }
    return image;
}

// A black square's shadow blurred by a tenth of its side, made once: the
// blur grows with the box, so one picture scaled to each box serves all.
// Blurring the square is separable, so one side's profile makes it.
constexpr int kShadowBox = 128, kShadowPad = 32;
constexpr float kShadowAlpha = 0.35f;

const std::vector<float>& shadow_profile() {
    static const std::vector<float> profile = [] {
        const int n = kShadowBox + 2 * kShadowPad;
        std::vector<float> a(std::size_t(n), 0.0f), b(a.size());
        for (int x = kShadowPad; x < kShadowPad + kShadowBox; ++x) a[std::size_t(x)] = 1;
        // Three box passes come close to a gaussian of the blur radius.
        const int r = kShadowBox / 10 / 2;
        for (int pass = 0; pass < 3; ++pass) {
            for (int x = 0; x < n; ++x) {
                float sum = 0;
                for (int k = -r; k <= r; ++k)
                    if (x + k >= 0 && x + k < n) sum += a[std::size_t(x + k)];
                b[std::size_t(x)] = sum / float(2 * r + 1);
            }
            std::swap(a, b);
        }
        return a;
    }();
    return profile;
}

QImage make_shadow() {
    const auto& profile = shadow_profile();
    const int n = int(profile.size());
    QImage out(n, n, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < n; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < n; ++x)
            line[x] = qRgba(0, 0, 0,
                            int(std::lround(profile[std::size_t(x)] * profile[std::size_t(y)] *
                                            kShadowAlpha * 255)));
    }
    return out;
}

/// `hidden`: what the cover drawn next and the opaque covers drawn after it
/// cover wholly; the shadow there would only be painted over.
void paint_shadow(QPainter& p, const QRectF& box, std::span<const QRect> hidden) {
    const qreal sx = box.width() / kShadowBox, sy = box.height() / kShadowBox;
    const int n = kShadowBox + 2 * kShadowPad;
    const QRectF at(box.left() - kShadowPad * sx, box.top() + box.height() * 0.05 - kShadowPad * sy,
                    n * sx, n * sy);
    QPoint shift;
    QRect kept;
    if (QImage* target = plain_target(p, shift, kept); target && kept == target->rect()) {
        std::vector<QRect> moved(hidden.begin(), hidden.end());
        for (QRect& r : moved) r.translate(shift);
        shadow_onto(*target, at.translated(shift), shadow_profile(),
                    kShadowAlpha * float(p.opacity()), moved);
        return;
    }
    static const QImage shadow = make_shadow();
    // A blur scaled up needs no filtering.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QRegion shown(at.toAlignedRect());
    for (const QRect& r : hidden) shown -= r;
    if (shown.isEmpty()) {
        // Wholly under covers.
    } else if (hidden.empty()) {
        p.drawImage(at, shadow);
    } else {
        p.save();
        p.setClipRegion(shown, Qt::IntersectClip);
        p.drawImage(at, shadow);
        p.restore();
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

/// The whole pixels an opaque cover is sure to cover: between the inner
/// ends of its two slanted edges when turned, the square less its rounding
/// when flat. Empty for a cover that lets light through.
QRect covered(const ShelfScene& s, const SceneCover& c, const QRectF& box) {
    const bool opaque =
        c.image.format() == QImage::Format_RGB32 || c.image.format() == QImage::Format_RGB888;
    if (c.image.isNull() || c.disc || c.opacity < 0.999f || !opaque) return {};
    QRectF inner = box;
    if (!c.turned) {
        const qreal r = c.radius;
        inner = box.adjusted(r * 0.3, r * 0.3, -r * 0.3, -r * 0.3);
    } else if (s.vertical) {
        inner.setLeft(std::max(c.quad[0].x, c.quad[3].x));
        inner.setRight(std::min(c.quad[1].x, c.quad[2].x));
    } else {
        inner.setTop(std::max(c.quad[0].y, c.quad[1].y));
        inner.setBottom(std::min(c.quad[3].y, c.quad[2].y));
    }
    // Only pixels wholly inside.
    const QRect whole(
        QPoint(int(std::ceil(inner.left())), int(std::ceil(inner.top()))),
        QPoint(int(std::floor(inner.right())) - 1, int(std::floor(inner.bottom())) - 1));
    return whole.isValid() ? whole : QRect();
}

// The device pixels a quad covers within the scene; along the shelf's axis
// only those whose centre lies in the band, as a clip to it would keep.
QRect quad_bounds(const ShelfScene& s, const CoverQuad& q, float band_lo, float band_hi) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const QuadPoint& c : q) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    int left = int(std::floor(x0)), right = int(std::ceil(x1));  // right, bottom exclusive
    int top = int(std::floor(y0)), bottom = int(std::ceil(y1));
    const auto centred = [](float v) { return int(std::ceil(double(v) - 0.5)); };
    if (s.vertical) {
        if (band_lo > -1e8f) top = std::max(top, centred(band_lo));
        if (band_hi < 1e8f) bottom = std::min(bottom, centred(band_hi));
    } else {
        if (band_lo > -1e8f) left = std::max(left, centred(band_lo));
        if (band_hi < 1e8f) right = std::min(right, centred(band_hi));
    }
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, int(std::ceil(s.width)));
    bottom = std::min(bottom, int(std::ceil(s.height)));
    if (right <= left || bottom <= top) return {};
    return QRect(left, top, right - left, bottom - top);
}

// A turned picture filled by hand: straight onto the painter's picture when
// it can, else into a reused buffer laid down unscaled; false when the
// painter has to draw it.
bool draw_warped(QPainter& p, const ShelfScene& s, const QImage& image, const QRectF& source,
                 const CoverQuad& quad, const WarpLook& look, float band_lo = -1e9f,
                 float band_hi = 1e9f) {
    if (!can_warp(image, quad)) return false;
    const QRect bounds = quad_bounds(s, quad, band_lo, band_hi);
    if (bounds.isEmpty()) return true;
    QPoint shift;
    QRect kept;
    if (QImage* target = plain_target(p, shift, kept)) {
        CoverQuad moved = quad;
        for (QuadPoint& c : moved) {
            c.x += float(shift.x());
            c.y += float(shift.y());
        }
        std::vector<QRect> hidden(look.hidden.begin(), look.hidden.end());
        for (QRect& r : hidden) r.translate(shift);
        WarpLook there = look;
        there.hidden = hidden;
        if (warp_onto(*target, image, source, moved, bounds.translated(shift).intersected(kept),
                      there))
            return true;
    }
    thread_local QImage scratch;
    const QImage out = warp_picture(image, source, quad, bounds, look, scratch);
    if (out.isNull()) return false;
    const qreal opacity = p.opacity();
    p.setOpacity(1);
    p.drawImage(bounds.topLeft(), out);
    p.setOpacity(opacity);
    return true;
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
        const WarpLook look{r.opacity * (1.0f - r.veil), 0, 0, {}};
        if (draw_warped(p, s, r.image, whole, r.quad, look, r.band_lo, r.band_hi)) continue;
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
    // What each opaque cover hides of those drawn before it (farther): the
    // parts of theirs and of their shadows there are not filled.
    std::vector<QRect> inner(s.covers.size());
    for (std::size_t i = 0; i < s.covers.size(); ++i)
        inner[i] = covered(s, s.covers[i], polygon(s.covers[i].quad).boundingRect());
    std::vector<QRect> nearer;
    for (std::size_t i = 0; i < s.covers.size(); ++i) {
        const SceneCover& c = s.covers[i];
        const QPolygonF quad = polygon(c.quad);
        const QRectF box = quad.boundingRect();
        const QRect reach =
            box.toAlignedRect().adjusted(-box.width(), -box.height(), box.width(), box.height());
        nearer.clear();
        for (std::size_t j = s.covers.size(); j-- > i + 1 && nearer.size() < 8;)
            if (!inner[j].isEmpty() && inner[j].intersects(reach)) nearer.push_back(inner[j]);
        p.save();
        p.setOpacity(c.opacity);
        if (s.shadow) {
            std::vector<QRect> under = nearer;
            if (!inner[i].isEmpty()) under.push_back(inner[i]);
            paint_shadow(p, box, under);
        }
        if (c.image.isNull()) {
            p.setBrush(colors.elevated);
            if (c.turned)
                p.drawPolygon(quad);
            else
                p.drawRoundedRect(box, c.radius, c.radius);
            if (!placeholder.isNull())
                p.drawImage(box.center() - QPointF(placeholder.width(), placeholder.height()) / 2,
                            placeholder);
        } else if (c.turned && draw_warped(p, s, c.image, c.source, c.quad,
                                           WarpLook{c.opacity, c.veil > 0.008f ? c.veil : 0.0f,
                                                    colors.background.rgb(), nearer})) {
            // Faded and veiled as it was filled.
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
