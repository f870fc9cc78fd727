#include "panels/art/shelf_warp.h"

#include <QPolygonF>
#include <QTransform>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zyv::panels::art {

namespace {

// Edges this close to an axis count as parallel to it, px.
constexpr float kFlat = 0.01f;

bool columns_kept(const CoverQuad& q) {
    return std::abs(q[0].x - q[3].x) < kFlat && std::abs(q[1].x - q[2].x) < kFlat &&
           std::abs(q[1].x - q[0].x) >= 1.0f;
}

bool rows_kept(const CoverQuad& q) {
    return std::abs(q[0].y - q[1].y) < kFlat && std::abs(q[3].y - q[2].y) < kFlat &&
           std::abs(q[3].y - q[0].y) >= 1.0f;
}

bool sampled_format(const QImage& image) {
    return image.format() == QImage::Format_ARGB32_Premultiplied ||
           image.format() == QImage::Format_RGB32;
}

#if !defined(__SSE2__)  // the SSE2 sampler mixes in its registers
// a and b mixed by w/256 of b, per channel of a premultiplied pixel.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t iw = 256 - w;
    const std::uint32_t rb = (((a & 0xff00ff) * iw + (b & 0xff00ff) * w) >> 8) & 0xff00ff;
    const std::uint32_t ag = (((a >> 8) & 0xff00ff) * iw + ((b >> 8) & 0xff00ff) * w) & 0xff00ff00;
    return rb | ag;
}
#endif

// Every channel times k/256.
inline std::uint32_t scale(std::uint32_t p, std::uint32_t k) {
    const std::uint32_t rb = (((p & 0xff00ff) * k) >> 8) & 0xff00ff;
    const std::uint32_t ag = (((p >> 8) & 0xff00ff) * k) & 0xff00ff00;
    return rb | ag;
}

/// Samples within the source's pixel box and lays the look on. Positions
/// are 16.16 fixed point less half a pixel; a sample reads a pair of
/// neighbouring pixels in a pair of neighbouring rows, so the box is at
/// least 2 x 2.
class Sampler {
public:
    Sampler(const QImage& image, const QRectF& source, const WarpLook& look)
        : bits_(reinterpret_cast<const std::uint32_t*>(image.constBits())),
          stride_(image.bytesPerLine() / 4),
          opaque_(image.format() == QImage::Format_RGB32) {
        x0_ = std::clamp(int(std::floor(source.left())), 0, image.width() - 1);
        x1_ = std::clamp(int(std::ceil(source.right())) - 1, x0_, image.width() - 1);
        y0_ = std::clamp(int(std::floor(source.top())), 0, image.height() - 1);
        y1_ = std::clamp(int(std::ceil(source.bottom())) - 1, y0_, image.height() - 1);
        opacity_ = std::uint32_t(std::lround(std::clamp(look.opacity, 0.0f, 1.0f) * 256));
        veil_ = std::uint32_t(std::lround(std::clamp(look.veil, 0.0f, 1.0f) * 256));
        veil_colour_ = look.veil_colour | 0xff000000;
    }
    bool usable() const { return x1_ > x0_ && y1_ > y0_; }

    /// A pair of neighbours and the weight of the second, /256.
    struct Axis {
        int i = 0;
        std::uint32_t w = 0;
    };
    Axis along_x(double u) const { return fixed(std::llround((u - 0.5) * 65536.0), x0_, x1_); }
    Axis along_y(double v) const { return fixed(std::llround((v - 0.5) * 65536.0), y0_, y1_); }
    Axis fixed_x(std::int64_t f) const { return fixed(f, x0_, x1_); }
    Axis fixed_y(std::int64_t f) const { return fixed(f, y0_, y1_); }

    /// The looked pixel at column pair `ax` and row pair `ay`.
    std::uint32_t at(const Axis& ax, const Axis& ay) const {
        const std::uint32_t* r0 = bits_ + std::ptrdiff_t(ay.i) * stride_ + ax.i;
        const std::uint32_t* r1 = r0 + stride_;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i top =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0)), zero);
        const __m128i bottom =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1)), zero);
        // Down, then across; every product stays within 255 x 256.
        __m128i m = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(short(256 - ay.w))),
                                  _mm_mullo_epi16(bottom, _mm_set1_epi16(short(ay.w))));
        m = _mm_srli_epi16(m, 8);
        const short a = short(256 - ax.w), b = short(ax.w);
        m = _mm_mullo_epi16(m, _mm_set_epi16(b, b, b, b, a, a, a, a));
        m = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_si128(m, 8)), 8);
        if (opaque_) m = _mm_or_si128(m, _mm_set_epi16(0, 0, 0, 0, 255, 0, 0, 0));
        if (veil_) {
            // The wash covers what the picture covers.
            __m128i alpha = _mm_shufflelo_epi16(m, _MM_SHUFFLE(3, 3, 3, 3));
            alpha = _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
            const __m128i wash = _mm_srli_epi16(_mm_mullo_epi16(colour(), alpha), 8);
            m = _mm_add_epi16(_mm_mullo_epi16(m, _mm_set1_epi16(short(256 - veil_))),
                              _mm_mullo_epi16(wash, _mm_set1_epi16(short(veil_))));
            m = _mm_srli_epi16(m, 8);
        }
        if (opacity_ < 256)
            m = _mm_srli_epi16(_mm_mullo_epi16(m, _mm_set1_epi16(short(opacity_))), 8);
        return std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(m, m)));
#else
        std::uint32_t p = mix(mix(r0[0], r0[1], ax.w), mix(r1[0], r1[1], ax.w), ay.w);
        if (opaque_) p |= 0xff000000;
        if (veil_) {
            const std::uint32_t a = p >> 24;
            const std::uint32_t wash = a == 255 ? veil_colour_ : scale(veil_colour_, a + (a >> 7));
            p = mix(p, wash, veil_);
        }
        return opacity_ >= 256 ? p : scale(p, opacity_);
#endif
    }

private:
#if defined(__SSE2__)
    __m128i colour() const {
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(veil_colour_)), _mm_setzero_si128());
    }
#endif
    // The pair holding the position: the first at or before it, clamped so
    // the second stays within the box.
    static Axis fixed(std::int64_t f, int lo, int hi) {
        const std::int64_t i = f >> 16;
        if (i < lo) return {lo, 0};
        if (i >= hi) return {hi - 1, 256};
        return {int(i), std::uint32_t((f >> 8) & 0xff)};
    }
    const std::uint32_t* bits_;
    std::ptrdiff_t stride_;
    bool opaque_;
    int x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0;
    std::uint32_t opacity_ = 256, veil_ = 0, veil_colour_ = 0xff000000;
};

/// `s` laid over `d`, premultiplied.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 255) return s;
    if (s == 0) return d;
    const std::uint32_t keep = 255 - a;
    return s + scale(d, keep + (keep >> 7));
}

// Where the line through a and b (not parallel to the other axis) crosses
// the coordinate `at` of its first axis.
inline double cross_at(double a0, double a1, double b0, double b1, double at) {
    return a1 + (at - a0) * (b1 - a1) / (b0 - a0);
}

/// One destination line of constant source position: the sample across and
/// the span along, with the source position at its start and its step.
struct Line {
    bool on = false;
    Sampler::Axis across;
    int lo = 0, hi = 0;  // pixel indices, hi exclusive
    // The source position less half a pixel at `lo` and its step, 16.16.
    std::int64_t start = 0, step = 0;
};

Line line_of(const Sampler& s, const QTransform& inverse, bool columns, double centre, double a,
             double b) {
    Line l;
    const QPointF pa = inverse.map(columns ? QPointF(centre, a) : QPointF(a, centre));
    const QPointF pb = inverse.map(columns ? QPointF(centre, b) : QPointF(b, centre));
    l.across = columns ? s.along_x(pa.x()) : s.along_y(pa.y());
    const double ta = columns ? pa.y() : pa.x(), tb = columns ? pb.y() : pb.x();
    if (std::abs(b - a) < 1e-6) return l;
    const double step = (tb - ta) / (b - a);
    // Far beyond any picture a shelf lays out; keeps the pixel indices ints.
    constexpr double kReach = 1e7;
    const double from = std::clamp(std::min(a, b), -kReach, kReach);
    const double to = std::clamp(std::max(a, b), -kReach, kReach);
    // Pixels whose centre lies within the edges.
    l.lo = int(std::ceil(from - 0.5));
    l.hi = int(std::ceil(to - 0.5));
    l.start = std::llround((ta + (l.lo + 0.5 - a) * step - 0.5) * 65536.0);
    l.step = std::llround(step * 65536.0);
    l.on = l.hi > l.lo;
    return l;
}

/// The lines of one warp, ready to fill: which axis they run along, the
/// sampler, and one line per column (row) of `bounds`.
struct Warp {
    bool columns = true;
    std::vector<Line> lines;
};

std::optional<Warp> plan(const Sampler& sample, const QRectF& source, const CoverQuad& q,
                         const QRect& bounds) {
    if (!sample.usable()) return std::nullopt;
    QPolygonF from, to;
    from << source.topLeft() << source.topRight() << source.bottomRight() << source.bottomLeft();
    for (const QuadPoint& c : q) to << QPointF(c.x, c.y);
    QTransform forward;
    if (!QTransform::quadToQuad(from, to, forward)) return std::nullopt;
    bool invertible = false;
    const QTransform inverse = forward.inverted(&invertible);
    if (!invertible) return std::nullopt;
    Warp w;
    w.columns = columns_kept(q);
    // Lines of constant source position: columns of a row shelf, rows of a
    // column shelf.
    const int first = w.columns ? bounds.left() : bounds.top();
    const int count = w.columns ? bounds.width() : bounds.height();
    w.lines.resize(static_cast<std::size_t>(count));
    const double edge_lo = w.columns ? std::min(q[0].x, q[1].x) : std::min(q[0].y, q[3].y);
    const double edge_hi = w.columns ? std::max(q[0].x, q[1].x) : std::max(q[0].y, q[3].y);
    for (int k = 0; k < count; ++k) {
        const double c = first + k + 0.5;
        if (c < edge_lo || c > edge_hi) continue;
        // The two slanted edges: top and bottom of a column, left and right of a row.
        const double a = w.columns ? cross_at(q[0].x, q[0].y, q[1].x, q[1].y, c)
                                   : cross_at(q[0].y, q[0].x, q[3].y, q[3].x, c);
        const double b = w.columns ? cross_at(q[3].x, q[3].y, q[2].x, q[2].y, c)
                                   : cross_at(q[1].y, q[1].x, q[2].y, q[2].x, c);
        w.lines[std::size_t(k)] = line_of(sample, inverse, w.columns, c, a, b);
    }
    return w;
}

/// The spans of row `py` within `bounds` that `hidden` leaves, in pixels
/// from bounds.left; at most one more than there are hidden rectangles.
int open_spans(std::span<const QRect> hidden, const QRect& bounds, int py,
               std::array<std::pair<int, int>, 9>& out) {
    std::array<std::pair<int, int>, 8> cut{};
    int cuts = 0;
    for (const QRect& r : hidden) {
        if (py < r.top() || py > r.bottom() || cuts == int(cut.size())) continue;
        const int a = std::max(r.left() - bounds.left(), 0);
        const int b = std::min(r.right() + 1 - bounds.left(), bounds.width());
        if (b > a) cut[std::size_t(cuts++)] = {a, b};
    }
    // A handful at most: sorted in place by their left ends.
    for (int k = 1; k < cuts; ++k)
        for (int j = k; j > 0 && cut[std::size_t(j)].first < cut[std::size_t(j - 1)].first; --j)
            std::swap(cut[std::size_t(j)], cut[std::size_t(j - 1)]);
    int n = 0, at = 0;
    for (int k = 0; k < cuts; ++k) {
        if (cut[std::size_t(k)].first > at) out[std::size_t(n++)] = {at, cut[std::size_t(k)].first};
        at = std::max(at, cut[std::size_t(k)].second);
    }
    if (at < bounds.width()) out[std::size_t(n++)] = {at, bounds.width()};
    return n;
}

/// Fills `bounds` of a destination whose pixel (bounds.left, bounds.top)
/// is at `origin`, `stride` pixels a row: laid over what is there, or
/// stored with transparency outside the quad and under `hidden`.
/// A premultiplied 0xAARRGGBB pixel as the 32-bit word of RGBA bytes on a
/// little-endian machine: red and blue change places, alpha stays on top.
inline std::uint32_t rgba_word(std::uint32_t p) {
    return (p & 0xff00ff00) | ((p >> 16) & 0xff) | ((p & 0xff) << 16);
}

template <bool kOver, bool kRgba = false>
void fill(const Sampler& sample, const Warp& w, const QRect& bounds, std::uint32_t* origin,
          std::ptrdiff_t stride, std::span<const QRect> hidden) {
    std::array<std::pair<int, int>, 9> spans{};
    for (int y = 0; y < bounds.height(); ++y) {
        std::uint32_t* row = origin + std::ptrdiff_t(y) * stride;
        const int py = bounds.top() + y;
        if (!kOver) std::fill(row, row + bounds.width(), 0u);
        const int n = open_spans(hidden, bounds, py, spans);
        for (int k = 0; k < n; ++k) {
            auto [from, to] = spans[std::size_t(k)];
            if (w.columns) {
                for (int x = from; x < to; ++x) {
                    const Line& l = w.lines[std::size_t(x)];
                    if (!l.on || py < l.lo || py >= l.hi) continue;
                    std::uint32_t p =
                        sample.at(l.across, sample.fixed_y(l.start + (py - l.lo) * l.step));
                    if (kRgba) p = rgba_word(p);
                    row[x] = kOver ? over(p, row[x]) : p;
                }
            } else {
                const Line& l = w.lines[std::size_t(y)];
                if (!l.on) break;
                from = std::max(from, l.lo - bounds.left());
                to = std::min(to, l.hi - bounds.left());
                for (int x = from; x < to; ++x) {
                    const int px = bounds.left() + x;
                    std::uint32_t p =
                        sample.at(sample.fixed_x(l.start + (px - l.lo) * l.step), l.across);
                    if (kRgba) p = rgba_word(p);
                    row[x] = kOver ? over(p, row[x]) : p;
                }
            }
        }
    }
}

}  // namespace

bool can_warp(const QImage& image, const CoverQuad& quad) {
    return !image.isNull() && image.width() >= 2 && image.height() >= 2 && sampled_format(image) &&
           (columns_kept(quad) || rows_kept(quad));
}

QImage warp_picture(const QImage& image, const QRectF& source, const CoverQuad& q,
                    const QRect& bounds, const WarpLook& look, QImage& into) {
    if (bounds.isEmpty() || !can_warp(image, q) || source.isEmpty()) return {};
    const Sampler sample(image, source, look);
    const auto w = plan(sample, source, q, bounds);
    if (!w) return {};
    const int width = bounds.width(), height = bounds.height();
    if (into.width() < width || into.height() < height ||
        into.format() != QImage::Format_ARGB32_Premultiplied)
        into = QImage(std::max(width, into.width()), std::max(height, into.height()),
                      QImage::Format_ARGB32_Premultiplied);
    QImage out(into.bits(), width, height, into.bytesPerLine(),
               QImage::Format_ARGB32_Premultiplied);
    fill<false>(sample, *w, bounds, reinterpret_cast<std::uint32_t*>(out.bits()),
                out.bytesPerLine() / 4, look.hidden);
    return out;
}

bool can_warp_onto(const QImage& target) {
    return target.format() == QImage::Format_ARGB32_Premultiplied ||
           (target.format() == QImage::Format_RGBA8888_Premultiplied &&
            Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
}

bool warp_onto(QImage& target, const QImage& image, const QRectF& source, const CoverQuad& q,
               const QRect& bounds, const WarpLook& look) {
    if (!can_warp_onto(target) || !can_warp(image, q) || source.isEmpty()) return false;
    const QRect within = bounds.intersected(target.rect());
    if (within.isEmpty()) return true;
    const Sampler sample(image, source, look);
    const auto w = plan(sample, source, q, within);
    if (!w) return false;
    const std::ptrdiff_t stride = target.bytesPerLine() / 4;
    auto* origin = reinterpret_cast<std::uint32_t*>(target.bits()) +
                   std::ptrdiff_t(within.top()) * stride + within.left();
    if (target.format() == QImage::Format_ARGB32_Premultiplied)
        fill<true>(sample, *w, within, origin, stride, look.hidden);
    else
        fill<true, true>(sample, *w, within, origin, stride, look.hidden);
    return true;
}

void shadow_onto(QImage& target, const QRectF& at, std::span<const float> profile, float alpha,
                 std::span<const QRect> hidden) {
    // Black with alpha on top: the same words in either byte order.
    if (!can_warp_onto(target) || profile.empty() || at.isEmpty() || !(alpha > 0)) return;
    const QRect bounds = at.toAlignedRect().intersected(target.rect());
    if (bounds.isEmpty()) return;
    const double n = double(profile.size());
    // The profile's entry under a pixel's centre, nearest, along one side.
    const auto along = [&](double from, double length, int count, int first) {
        std::vector<float> out(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) {
            const double t = (first + k + 0.5 - from) / length * n;
            out[std::size_t(k)] =
                t < 0 || t >= n ? 0.0f : profile[std::size_t(std::min(int(t), int(n) - 1))];
        }
        return out;
    };
    const auto xs = along(at.left(), at.width(), bounds.width(), bounds.left());
    const auto ys = along(at.top(), at.height(), bounds.height(), bounds.top());
    const float top = std::clamp(alpha, 0.0f, 1.0f) * 256.0f;
    const std::ptrdiff_t stride = target.bytesPerLine() / 4;
    auto* origin = reinterpret_cast<std::uint32_t*>(target.bits()) +
                   std::ptrdiff_t(bounds.top()) * stride + bounds.left();
    std::array<std::pair<int, int>, 9> spans{};
    for (int y = 0; y < bounds.height(); ++y) {
        const float ay = top * ys[std::size_t(y)];
        if (ay < 1.0f) continue;
        std::uint32_t* row = origin + std::ptrdiff_t(y) * stride;
        const int count = open_spans(hidden, bounds, bounds.top() + y, spans);
        for (int k = 0; k < count; ++k)
            for (int x = spans[std::size_t(k)].first; x < spans[std::size_t(k)].second; ++x) {
                const auto a = std::min(std::uint32_t(ay * xs[std::size_t(x)]), 256u);
                // Black over it: the colour dims, the alpha gains the shadow's.
                if (!a) continue;
                const std::uint32_t da = row[x] >> 24;
                row[x] =
                    (scale(row[x], 256 - a) & 0x00ffffff) | ((da + (((255 - da) * a) >> 8)) << 24);
            }
    }
}

}  // namespace zyv::panels::art
