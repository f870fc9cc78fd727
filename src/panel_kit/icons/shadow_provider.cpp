/*
 * Draws a box shadow in memory. Each entry of kShadows becomes an antialiased mask of the shifted,
 * resized box, is blurred as floats and is composited into one alpha total, which ends as a black
 * image. The provider reads the radius from the image id and calls the same function, so the
 * picture depends on the radius alone.
 */
#include "panel_kit/icons/shadow_provider.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zyv::panel_kit {
namespace {

struct Shadow {
    float dy;
    float blur;
    // Added on every side, so a negative value shrinks the box: -1 turns side 20 and radius 8 into
    // 18 and 7.
    float spread;
};
constexpr Shadow kShadows[] = {{4.0f, 6.0f, -1.0f}, {2.0f, 4.0f, -2.0f}};
constexpr float kAlpha = 0.1f;

// The coverage of a rounded rectangle, one float per pixel.
std::vector<float> coverage(int w, int h, const QRectF& rect, float radius) {
    QImage mask(w, h, QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The block ends the painter before the mask's rows are read.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(rect, radius, radius);
    }
    std::vector<float> out(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        // Rows are fetched one at a time because QImage pads each to a multiple of 4 bytes, while
        // `out` is packed.
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < w; ++x) out[std::size_t(y) * w + x] = line[x] / 255.0f;
    }
    return out;
}

// A Gaussian blur of standard deviation blur / 2, along x then y.
void blur(std::vector<float>& v, int w, int h, float radius) {
    const float sigma = radius / 2.0f;
    // A sigma of 0 would divide by zero in the exponent; the negated test stops NaN as well.
    if (!(sigma > 0.0f)) return;
    // Blur 6 gives sigma 3, reach 9 and 19 weights; blur 4 gives sigma 2, reach 6 and 13.
    const int reach = int(std::ceil(sigma * 3.0f));
    std::vector<float> kernel(std::size_t(2 * reach + 1));
    float sum = 0.0f;
    for (int i = -reach; i <= reach; ++i) {
        kernel[std::size_t(i + reach)] = std::exp(-float(i * i) / (2.0f * sigma * sigma));
        sum += kernel[std::size_t(i + reach)];
    }
    // Weights that sum to 1 keep evenly covered areas at their value, although the bell is cut off
    // at `reach`.
    for (float& k : kernel) k /= sum;
    // The first pass needs its own output: written into `v`, it would feed blurred pixels to their
    // neighbours.
    std::vector<float> tmp(v.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc = 0.0f;
            for (int i = -reach; i <= reach; ++i) {
                const int sx = std::clamp(x + i, 0, w - 1);
                acc += v[std::size_t(y) * w + sx] * kernel[std::size_t(i + reach)];
            }
            tmp[std::size_t(y) * w + x] = acc;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc = 0.0f;
            for (int i = -reach; i <= reach; ++i) {
                const int sy = std::clamp(y + i, 0, h - 1);
                acc += tmp[std::size_t(sy) * w + x] * kernel[std::size_t(i + reach)];
            }
            v[std::size_t(y) * w + x] = acc;
        }
}

}  // namespace

QImage render_box_shadow(int radius) {
    // Bounds the picture's size: radius 64 gives side 132 and an image of 156 by 156.
    radius = std::clamp(radius, 0, 64);
    const int side = 2 * radius + 4;
    const int w = side + 2 * kShadowMargin;
    const int h = w;
    std::vector<float> total(std::size_t(w) * std::size_t(h), 0.0f);
    for (const Shadow& s : kShadows) {
        const QRectF box(kShadowMargin - s.spread, kShadowMargin + s.dy - s.spread,
                         side + 2 * s.spread, side + 2 * s.spread);
        std::vector<float> layer = coverage(w, h, box, std::max(0.0f, radius + s.spread));
        blur(layer, w, h, s.blur);
        for (std::size_t i = 0; i < total.size(); ++i) {
            const float a = layer[i] * kAlpha;
            // Source-over on alpha: two full layers of 0.1 give 0.1 + 0.1 * 0.9 = 0.19, not 0.2.
            total[i] = a + total[i] * (1.0f - a);
        }
    }
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(0, 0, 0, int(std::lround(total[std::size_t(y) * w + x] * 255.0f)));
    }
    return image;
}

QImage ShadowImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    bool ok = false;
    const int radius = id.toInt(&ok);
    // An id that is no integer gets the shadow of radius 0, not an empty image.
    QImage image = render_box_shadow(ok ? radius : 0);
    if (size) *size = image.size();
    return image;
}

}  // namespace zyv::panel_kit
