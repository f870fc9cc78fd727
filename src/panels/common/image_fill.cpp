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
    const unsigned keep = 255 - a;
    for (int y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
        for (int x = x0; x < x1; ++x) {
            if (keep == 0) {
                line[x] = src;
                continue;
            }
            const QRgb d = line[x];
            // dv × keep / 255, rounded, without a division.
            auto mix = [keep](unsigned s, unsigned dv) {
                const unsigned m = dv * keep + 128;
                return s + ((m + (m >> 8)) >> 8);
            };
            line[x] = qRgba(int(mix(qRed(src), qRed(d))), int(mix(qGreen(src), qGreen(d))),
                            int(mix(qBlue(src), qBlue(d))), int(mix(a, qAlpha(d))));
        }
    }
}

}  // namespace zyv::panels
