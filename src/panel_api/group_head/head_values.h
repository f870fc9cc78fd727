#pragma once
// Group heads for QML: a head row and an album head or meta row as plain
// values the views draw (GroupHeadRow.qml, AlbumHeadRow.qml), and the item
// that draws a thumbnail. The lists build the rows in C++ and hand the
// values over. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <QVariantMap>

#include "panel_api/group_head/album_heads.h"
#include "panel_api/group_head/group_head.h"
#include "panel_kit/qml_types/shown_repaint.h"

namespace zyv::panel_api {

/// {paddingLeft, paddingRight, items: [{kind: "text" | "spacer" | "divider"
/// | "art", color (token name), size, grows, shrinks, elide, minWidthZero,
/// artSize, runs: [{text, hit}]}]}: a text item's runs split it at its
/// highlights, which are byte ranges of its UTF-8 text.
QVariantMap head_row_value(const HeadRow& row);
/// {id, height, bandTop, bandHeight, bandBackground, content (a head row
/// value), art: null or {right, offset, size, squareTop, rounding, image}}.
QVariantMap album_row_value(const AlbumRowLayout& row);

/// An image (a shared thumbnail) scaled to cover the item, with rounded
/// corners; nothing while it is null. It repaints only while it shows.
class ThumbView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE set_image NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    /// Draw the picture in grayscale (its grey copy is made once per picture).
    Q_PROPERTY(bool grey READ grey WRITE set_grey NOTIFY changed)
public:
    explicit ThumbView(QQuickItem* parent = nullptr);
    QImage image() const { return image_; }
    void set_image(const QImage& image);
    qreal radius() const { return radius_; }
    void set_radius(qreal radius);
    bool empty() const { return image_.isNull(); }
    bool grey() const { return grey_; }
    void set_grey(bool on);
    void paint(QPainter* painter) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

Q_SIGNALS:
    void changed();

private:
    void scale_to(QSize size);

    panel_kit::ShownRepaint repaint_;
    QImage image_;
    QImage scaled_;      // the drawn part at the drawn size, in device pixels
    QImage grey_image_;  // made from `scaled_` on first need, dropped with it
    qreal radius_ = 0;
    bool grey_ = false;
};

}  // namespace zyv::panel_api
