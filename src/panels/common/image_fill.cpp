#include "panels/common/image_fill.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zyv::panels {

namespace {

// The image the painter draws straight into, when its pixels can be written
// as the raster engine would: no clip, no rotation, source-over, 32 bits.
QImage* plain_image(QPainter& painter) {
    QPaintDevice* device = painter.device();
    const QTransform t = painter.deviceTransform();
    const bool plain = device && device->devType() == QInternal::Image &&
                       t.type() <= QTransform::TxScale && !painter.hasClipping() &&
                       painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    auto* image = plain ? static_cast<QImage*>(device) : nullptr;
    if (image && (image->format() == QImage::Format_ARGB32_Premultiplied ||
                  image->format() == QImage::Format_RGB32))
        return image;
    return nullptr;
}

struct PixelSpan {
    int x0, x1, y0, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// The device pixels a rectangle covers, with the raster engine's rounding.
PixelSpan span_of(const QImage& image, const QRectF& r) {
    return {std::max(int(std::lround(r.left())), 0),
            std::min(int(std::lround(r.right())), image.width()),
            std::max(int(std::lround(r.top())), 0),
            std::min(int(std::lround(r.bottom())), image.height())};
}

void blend(QImage& image, const PixelSpan& s, QRgb src);

}  // namespace

void fill_rect(QPainter& painter, const QRectF& rect, const QColor& colour) {
    QImage* image = plain_image(painter);
    if (!image) {
        painter.fillRect(rect, colour);
        return;
    }
    const PixelSpan s = span_of(*image, painter.deviceTransform().mapRect(rect));
    if (s.empty()) return;
    blend(*image, s, qPremultiply(colour.rgba()));
}

void fill_ramp(QPainter& painter, const QRectF& rect, Qt::Edge base, const QColor& at_base,
               const QColor& at_tip) {
    QImage* image = plain_image(painter);
    const QRectF r = painter.deviceTransform().mapRect(rect);
    const bool vertical = base == Qt::TopEdge || base == Qt::BottomEdge;
    const qreal length = vertical ? r.height() : r.width();
    if (!image || !(length > 0)) {
        QLinearGradient g;
        switch (base) {
            case Qt::BottomEdge: g = QLinearGradient(0, rect.bottom(), 0, rect.top()); break;
            case Qt::TopEdge: g = QLinearGradient(0, rect.top(), 0, rect.bottom()); break;
            case Qt::LeftEdge: g = QLinearGradient(rect.left(), 0, rect.right(), 0); break;
            case Qt::RightEdge: g = QLinearGradient(rect.right(), 0, rect.left(), 0); break;
        }
        g.setColorAt(0, at_base);
        g.setColorAt(1, at_tip);
        painter.fillRect(rect, QBrush(g));
        return;
    }
    const PixelSpan s = span_of(*image, r);
    if (s.empty()) return;
    // The painter mixes the two ends premultiplied.
    const QRgba64 from = at_base.rgba64().premultiplied(), to = at_tip.rgba64().premultiplied();
    // Each line of pixels across the ramp takes the colour at its centre.
    auto colour_at = [&](int at) {
        qreal t = 0;
        switch (base) {
            case Qt::BottomEdge: t = (r.bottom() - (at + 0.5)) / length; break;
            case Qt::TopEdge: t = (at + 0.5 - r.top()) / length; break;
            case Qt::LeftEdge: t = (at + 0.5 - r.left()) / length; break;
            case Qt::RightEdge: t = (r.right() - (at + 0.5)) / length; break;
        }
        t = std::clamp(t, qreal(0), qreal(1));
        auto mix = [t](quint16 a, quint16 b) { return int(std::lround((a + (b - a) * t) / 257.0)); };
        return qRgba(mix(from.red(), to.red()), mix(from.green(), to.green()),
                     mix(from.blue(), to.blue()), mix(from.alpha(), to.alpha()));
    };
    if (vertical) {
        for (int y = s.y0; y < s.y1; ++y) blend(*image, {s.x0, s.x1, y, y + 1}, colour_at(y));
    } else {
        for (int x = s.x0; x < s.x1; ++x) blend(*image, {x, x + 1, s.y0, s.y1}, colour_at(x));
    }
}

namespace {

void blend(QImage& image, const PixelSpan& s, QRgb src) {
    const int x0 = s.x0, x1 = s.x1, y0 = s.y0, y1 = s.y1;
    const unsigned a = qAlpha(src);
    if (a == 0) return;
    const quint32 keep = 255 - a;
    // One look at the image's pixels for the whole rectangle: scanLine()
    // checks for sharing on every call.
    const qsizetype stride = image.bytesPerLine();
    uchar* first = image.bits() + y0 * stride;
    if (keep == 0) {
        for (int y = y0; y < y1; ++y, first += stride) {
            auto* line = reinterpret_cast<QRgb*>(first);
            std::fill(line + x0, line + x1, src);
        }
        return;
    }
    // Each channel becomes s + dv × keep / 255, rounded, without a division;
    // two channels at a time, 16 bits apart, which no sum here overflows.
    constexpr quint32 kLanes = 0x00ff00ff;
    constexpr quint32 kHalf = 0x00800080;
    const quint32 src_rb = src & kLanes, src_ag = (src >> 8) & kLanes;
    auto scale = [keep](quint32 two) {
        const quint32 m = two * keep + kHalf;
        return ((m + ((m >> 8) & kLanes)) >> 8) & kLanes;
    };
    for (int y = y0; y < y1; ++y, first += stride) {
        auto* line = reinterpret_cast<QRgb*>(first);
        for (int x = x0; x < x1; ++x) {
            const quint32 d = line[x];
            line[x] = (src_rb + scale(d & kLanes)) | ((src_ag + scale((d >> 8) & kLanes)) << 8);
        }
    }
}

}  // namespace

}  // namespace zyv::panels
