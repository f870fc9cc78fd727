/*
 * Paints one picture in a Qt Quick item, fitted or stretched, with optional rounded corners.
 * load() fills image_ from an image provider or a file, and paint() derives scaled_ from it,
 * keeping that copy until the size, the stretch or the source changes. Setters that receive the
 * value they already hold return early, without a repaint.
 */
#include "panels/cover/cover_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QUrl>

#include <cmath>

namespace zyv::panels::cover {

// Fits the picture whole and centres it: 400 by 200 in a 100 by 100 box becomes 100 by 50 at y =
// 25. An empty box or picture gives an empty rectangle, on which paint() draws nothing.
QRectF picture_rect(const QRectF& box, QSizeF picture, bool stretch) {
    if (box.isEmpty() || picture.isEmpty()) return {};
    if (stretch) return box;
    picture.scale(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.x() + (box.width() - picture.width()) / 2,
                  box.y() + (box.height() - picture.height()) / 2, picture.width(),
                  picture.height());
}

qreal picture_radius(const std::optional<float>& rounding) {
    if (!rounding || !std::isfinite(*rounding) || *rounding <= 0) return 0;
    return *rounding;
}

CoverPicture::CoverPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // A new size needs the picture scaled again.
    connect(this, &QQuickItem::widthChanged, this, [this] { scaled_ = QImage(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { scaled_ = QImage(); });
}

void CoverPicture::set_source(const QString& source) {
    if (source == source_) return;
    source_ = source;
    load();
}

void CoverPicture::set_radius(qreal radius) {
    if (!std::isfinite(radius) || radius < 0) radius = 0;
    if (radius == radius_) return;
    radius_ = radius;
    Q_EMIT changed();
    update();
}

void CoverPicture::set_stretch(bool on) {
    if (on == stretch_) return;
    stretch_ = on;
    scaled_ = QImage();
    Q_EMIT changed();
    update();
}

void CoverPicture::componentComplete() {
    QQuickPaintedItem::componentComplete();
    // A source set before the item had its QML engine finds no image provider and leaves image_
    // null, so it is tried again here.
    if (image_.isNull() && !source_.isEmpty()) load();
}

void CoverPicture::load() {
    QImage next;
    const QUrl url(source_);
    if (url.scheme() == QLatin1String("image")) {
        QQmlEngine* engine = qmlEngine(this);
        auto* provider = engine
                             ? dynamic_cast<QQuickImageProvider*>(engine->imageProvider(url.host()))
                             : nullptr;
        if (provider && provider->imageType() == QQmlImageProviderBase::Image) {
            QSize size;
            // The URL path starts with a slash that is not part of the provider's id, hence
            // mid(1).
            next = provider->requestImage(url.path().mid(1), &size, QSize());
        }
    } else if (!source_.isEmpty()) {
        next = QImage(QQmlFile::urlToLocalFileOrQrc(url));
    }
    // A load that failed stores a null image, so the old picture does not linger under a new
    // source.
    image_ = std::move(next);
    scaled_ = QImage();
    Q_EMIT changed();
    update();
}

void CoverPicture::paint(QPainter* painter) {
    const QRectF to = picture_rect(QRectF(0, 0, width(), height()), image_.size(), stretch_);
    if (to.isEmpty()) return;
    // Scaled once to the device pixels it covers: a smooth downscale, where
    // a brush would sample a large cover unfiltered.
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // A 100 px wide target at a ratio of 1.5 needs 150 pixels. The minimum of 1 keeps a very thin
    // picture from rounding to nothing.
    const QSize pixels(std::max(1, int(std::lround(to.width() * dpr))),
                       std::max(1, int(std::lround(to.height() * dpr))));
    if (scaled_.size() != pixels)
        scaled_ = image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (radius_ <= 0) {
        painter->drawImage(to, scaled_);
        return;
    }
    // The rounded edge drawn as a filled shape is smooth; a clip path is not.
    QBrush brush(scaled_);
    // The brush's texture is in device pixels, so it is moved to the target and shrunk by the
    // pixel ratio to line up with the shape.
    QTransform place;
    place.translate(to.x(), to.y());
    place.scale(1.0 / dpr, 1.0 / dpr);
    brush.setTransform(place);
    QPainterPath shape;
    shape.addRoundedRect(to, radius_, radius_);
    painter->setPen(Qt::NoPen);
    painter->fillPath(shape, brush);
}

}  // namespace zyv::panels::cover
