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
/// artSize, artRadius, runs: [{text, hit}]}]}: a text item's runs split it at its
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
    /// A picture, or anything else for none: a list of pictures being
    /// replaced hands a cell undefined, which shows nothing rather than
    /// failing the binding and keeping the old picture.
    Q_PROPERTY(QVariant image READ image_value WRITE set_image_value NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY changed)
    /// Which corners the radius rounds: 1 top left, 2 top right, 4 bottom
    /// right, 8 bottom left (a mosaic's cell rounds only its outer one).
    Q_PROPERTY(int corners READ corners WRITE set_corners NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    /// Draw the picture in grayscale (its grey copy is made once per picture).
    Q_PROPERTY(bool grey READ grey WRITE set_grey NOTIFY changed)
public:
    explicit ThumbView(QQuickItem* parent = nullptr);
    QImage image() const { return image_; }
    void set_image(const QImage& image);
    QVariant image_value() const { return image_; }
    void set_image_value(const QVariant& image);
    qreal radius() const { return radius_; }
    void set_radius(qreal radius);
    int corners() const { return corners_; }
    void set_corners(int corners);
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
    int corners_ = 15;
    bool grey_ = false;
};

}  // namespace zyv::panel_api
