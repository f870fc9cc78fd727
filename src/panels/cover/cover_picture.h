#pragma once
// The cover panel's picture: the followed track's image drawn stretched to
// the item or contained in it, its corners rounded by the panel theme's
// rounding. Painted rather than an Image so the corners round on every
// renderer, the software one included; it repaints only when the picture,
// its size or the radius change, so a fade or spin costs it nothing. The
// image comes decoded from the engine's image provider (it caches the
// decoded form) or a local file. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>

#include <optional>

namespace zyv::panels::cover {

/// Where a picture of `picture` pixels is drawn in `box`: the whole box when
/// stretched, else the largest rectangle of the picture's shape centred in
/// it. Empty for an empty box or picture.
QRectF picture_rect(const QRectF& box, QSizeF picture, bool stretch);

/// The corner radius drawn for the theme's option: none, negative or not
/// finite draws square corners.
qreal picture_radius(const std::optional<float>& rounding);

class CoverPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// "image://<provider>/<id>" of the engine, or a local file URL.
    Q_PROPERTY(QString source READ source WRITE set_source NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY changed)
    Q_PROPERTY(bool stretch READ stretch WRITE set_stretch NOTIFY changed)
    /// Whether a picture is loaded (false for no source or one that fails).
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
public:
    explicit CoverPicture(QQuickItem* parent = nullptr);
    QString source() const { return source_; }
    void set_source(const QString& source);
    qreal radius() const { return radius_; }
    void set_radius(qreal radius);
    bool stretch() const { return stretch_; }
    void set_stretch(bool on);
    bool ready() const { return !image_.isNull(); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

protected:
    void componentComplete() override;

private:
    void load();

    QString source_;
    QImage image_;
    QImage scaled_;  // the picture at its drawn size, made on first need
    qreal radius_ = 0;
    bool stretch_ = false;
};

}  // namespace zyv::panels::cover
