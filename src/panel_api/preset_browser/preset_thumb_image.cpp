/*
 * Turns a thumbnail address into a painted, cropped picture. set_source drops the previous request
 * and image, finds the cache that the address names and hands it a waiter; the waiter's callback
 * passes the decoded image to show, which repaints. The item and the cache share the waiter, so
 * either can go first.
 */
#include "panel_api/preset_browser/preset_thumb_image.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>
#include <mutex>
#include <utility>

#include "panel_api/preset_browser/thumb_cache.h"

namespace zyv::panel_api::preset_browser {

QRectF thumb_cover_rect(const QSizeF& image, const QSizeF& box) {
    if (image.isEmpty() || box.isEmpty()) return QRectF(QPointF(0, 0), image);
    // The larger ratio fills the box both ways. For a 400x200 image in a 100x100 box the scale is
    // max(0.25, 0.5) = 0.5 and the part is 200x200, starting at x = 100, y = 0.
    const qreal scale = std::max(box.width() / image.width(), box.height() / image.height());
    const QSizeF part(box.width() / scale, box.height() / scale);
    return QRectF(QPointF((image.width() - part.width()) / 2, (image.height() - part.height()) / 2),
                  part);
}

PresetThumbImage::PresetThumbImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

PresetThumbImage::~PresetThumbImage() {
    // An answer still to come finds nobody.
    if (waiter_) {
        std::lock_guard lock(waiter_->mutex);
        waiter_->told = {};
    }
}

void PresetThumbImage::set_source(const QString& source) {
    if (source == source_) return;
    source_ = source;
    Q_EMIT sourceChanged();
    if (waiter_) {
        std::lock_guard lock(waiter_->mutex);
        waiter_->told = {};
    }
    waiter_.reset();
    show({});
    // "image://<provider>/<id>", the id as the image provider is given it.
    const int scheme = source.indexOf(QLatin1String("://"));
    const int slash = scheme < 0 ? -1 : source.indexOf('/', scheme + 3);
    std::uint64_t id = 0;
    QString file;
    if (slash < 0 || !parse_thumb_id(source.mid(slash + 1), id, file)) return;
    ThumbCache* cache = ThumbCache::find(id);
    if (!cache) return;
    auto waiter = std::make_shared<ThumbWaiter>();
    // Set before the request, since a stored image or a known failure is answered inside request
    // and the callback compares its waiter with this one.
    waiter_ = waiter;
    // The waiter owns this callback, so a strong pointer to the waiter in it would keep the waiter
    // alive through itself. The comparison rejects an answer for a source that has since been
    // replaced.
    waiter->told = [self = QPointer<PresetThumbImage>(this),
                    weak = std::weak_ptr<ThumbWaiter>(waiter)] {
        auto w = weak.lock();
        if (!self || !w || self->waiter_ != w) return;
        QImage image;
        {
            std::lock_guard lock(w->mutex);
            image = w->image;
        }
        self->show(std::move(image));
    };
    cache->request(file, std::move(waiter));
}

void PresetThumbImage::set_radius(qreal radius) {
    if (radius == radius_) return;
    radius_ = radius;
    Q_EMIT radiusChanged();
    update();
}

void PresetThumbImage::show(QImage image) {
    // ready() is derived from image_, so it is read on both sides of the change and the signal
    // goes out only when it flips.
    const bool was = ready();
    image_ = std::move(image);
    if (was != ready()) Q_EMIT readyChanged();
    update();
}

void PresetThumbImage::paint(QPainter* painter) {
    const QRectF box = boundingRect();
    if (image_.isNull() || box.isEmpty()) return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath corners;
    corners.addRoundedRect(box, radius_, radius_);
    painter->setClipPath(corners);
    painter->drawImage(box, image_, thumb_cover_rect(QSizeF(image_.size()), box.size()));
}

}  // namespace zyv::panel_api::preset_browser
