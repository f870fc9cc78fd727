#pragma once
// `NowPlayingBackdrop` in QML: the cover of what plays, blurred, painted
// behind a view with a 0.35 s cross-fade and the veil over it. It shows
// only while Song Theming is on, and only in a window that paints the
// backdrop (a main window, or any window while the backdrop shows in all
// windows); a window holding one counts as painting the cover, so it takes
// the cover's tint. The view's controller hands it the picture and its id as
// values, or hands it the now-playing art service (`art`) to follow itself;
// the item keeps its own fade. UI thread (painting reads the state the last
// polish worked out).

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QQuickWindow>

#include <memory>

#include "services/player/backdrop.h"

namespace zyv::panel_api {

class NowPlayingBackdrop : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The blurred cover; a null image shows nothing.
    Q_PROPERTY(QImage image READ image WRITE set_image NOTIFY changed)
    /// The picture's process-wide id: a new id starts a fade; 0 is none.
    Q_PROPERTY(double imageId READ image_id WRITE set_image_id NOTIFY changed)
    /// The now-playing art service to follow; when set, it supplies the
    /// picture and `image`/`imageId` are not read.
    Q_PROPERTY(QObject* art READ art WRITE set_art NOTIFY changed)
    /// Whether a picture is painted now (fading in, shown or fading out).
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)

public:
    explicit NowPlayingBackdrop(QQuickItem* parent = nullptr);
    ~NowPlayingBackdrop() override;

    QImage image() const { return image_; }
    void set_image(const QImage& image);
    double image_id() const { return double(id_); }
    void set_image_id(double id);
    QObject* art() const { return art_.data(); }
    void set_art(QObject* art);
    bool showing() const { return showing_; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();
    void showingChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    /// Works the fade out again before the next frame.
    void restep();
    void follow(QQuickWindow* window);
    void take_picture();

    QPointer<services::NowPlayingArt> art_;
    QMetaObject::Connection art_changed_;
    QImage image_;
    std::uint64_t id_ = 0;
    std::shared_ptr<const services::ArtImage> picture_;
    services::BackdropFade fade_ = services::backdrop_fade_new();
    services::BackdropLayers layers_;
    QColor veil_;
    bool showing_ = false;
    QMetaObject::Connection frames_, theme_;
    // The window this item counts as painting the cover in.
    QPointer<QQuickWindow> painting_in_;
};

}  // namespace zyv::panel_api
