/*
 * Lays out up to three rectangles for each mark and paints them in list order, taking the backing
 * colour as given and fading only marks and caps.
 */
#include "panel_api/strip/strip_mark_painter.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zyv::panel_api {

namespace {

float clamp01(float v) {
    // NaN is replaced first because std::clamp would hand it back unchanged.
    return std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
}

constexpr float kBacking = 5.0f;
constexpr float kMark = 1.5f;
constexpr float kCapMax = 3.0f;

}  // namespace

int strip_mark_alpha(float strength) {
    // Truncated, so strength 0.5 gives 102, while 0.004 gives 0.816 and thus 0, which draws
    // nothing.
    return int(std::trunc(std::clamp(clamp01(strength) * 204.0f, 0.0f, 255.0f)));
}

std::vector<MarkRect> strip_mark_rects(const std::vector<float>& positions, const StripBounds& b,
                                       float top, float height, float strength) {
    std::vector<MarkRect> out;
    if (positions.empty() || !(height > 0) || !(b.width > 0)) return out;
    if (strip_mark_alpha(strength) == 0) return out;
    // The cap fills the gap above the mark without leaving the strip: `top` 2 gives a 2 px cap
    // from the strip's edge, `top` 10 a 3 px cap starting at 7.
    const float cap = std::min(top, kCapMax);
    out.reserve(positions.size() * 3);
    for (float p : positions) {
        const float x = b.x + clamp01(p) * b.width;
        const float t = b.y + top;
        // The backing comes first so that the narrower mark is painted over it; both are centred
        // on x.
        out.push_back({MarkRect::Role::backing, x - kBacking / 2, t, kBacking, height});
        out.push_back({MarkRect::Role::mark, x - kMark / 2, t, kMark, height});
        if (cap > 0) out.push_back({MarkRect::Role::cap, x - kBacking / 2, t - cap, kBacking, cap});
    }
    return out;
}

void paint_strip_marks(QPainter& painter, const std::vector<float>& positions,
                       const StripBounds& bounds, float top, float height, float strength,
                       const QColor& text_muted, const QColor& bg_root) {
    QColor mark = text_muted;
    mark.setAlpha(strip_mark_alpha(strength));
    for (const auto& r : strip_mark_rects(positions, bounds, top, height, strength))
        painter.fillRect(QRectF(r.x, r.y, r.width, r.height),
                         r.role == MarkRect::Role::backing ? bg_root : mark);
}

}  // namespace zyv::panel_api
