#include "panels/common/image_fill.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zyv::panels {

void fill_rect(QPainter& painter, const QRectF& rect, const QColor& colour) {
    QPaintDevice* device = painter.device();
    const QTransform t = painter.deviceTransform();
    const bool plain = device && device->devType() == QInternal::Image &&
                       t.type() <= QTransform::TxScale && !painter.hasClipping() &&
                       painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    auto* image = plain ? static_cast<QImage*>(device) : nullptr;
    if (!image || (image->format() != QImage::Format_ARGB32_Premultiplied &&
                   image->format() != QImage::Format_RGB32)) {
        painter.fillRect(rect, colour);
        return;
    }
    const QRectF r = t.mapRect(rect);
    const int x0 = std::max(int(std::lround(r.left())), 0);
    const int x1 = std::min(int(std::lround(r.right())), image->width());
    const int y0 = std::max(int(std::lround(r.top())), 0);
    const int y1 = std::min(int(std::lround(r.bottom())), image->height());
    if (x0 >= x1 || y0 >= y1) return;
    const QRgb src = qPremultiply(colour.rgba());
    const unsigned a = qAlpha(src);
    if (a == 0) return;
    const quint32 keep = 255 - a;
    // One look at the image's pixels for the whole rectangle: scanLine()
    // checks for sharing on every call.
    const qsizetype stride = image->bytesPerLine();
    uchar* first = image->bits() + y0 * stride;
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

}  // namespace zyv::panels
