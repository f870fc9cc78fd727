#pragma once
// A preset tile's thumbnail: the image a `thumb_url` names, taken from its
// browser's cache, scaled to cover the item (cut to its aspect, centred) and
// clipped to the item's rounded corners. Empty until the cache answers, and
// for a file that does not decode. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>

#include <memory>

namespace zyv::panel_api::preset_browser {

struct ThumbWaiter;

class PresetThumbImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `thumb_url`; empty shows nothing.
    Q_PROPERTY(QString source READ source WRITE set_source NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY radiusChanged)
    /// Whether an image is shown.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    explicit PresetThumbImage(QQuickItem* parent = nullptr);
    ~PresetThumbImage() override;

    QString source() const { return source_; }
    void set_source(const QString& source);
    qreal radius() const { return radius_; }
    void set_radius(qreal radius);
    bool ready() const { return !image_.isNull(); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void radiusChanged();
    void readyChanged();

private:
    void show(QImage image);

    QString source_;
    qreal radius_ = 0;
    QImage image_;
    std::shared_ptr<ThumbWaiter> waiter_;
};

/// The part of an image of `image` size that covers a box of `box` size at
/// one scale, centred: the whole width or the whole height.
QRectF thumb_cover_rect(const QSizeF& image, const QSizeF& box);

}  // namespace zyv::panel_api::preset_browser
