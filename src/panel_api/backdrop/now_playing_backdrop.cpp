/*
 * Paints the current picture, blended with the previous one during a fade, under a veil of the
 * theme's colour. Setters and the art source end in `take_picture`, which chooses the picture and
 * asks for a polish. `updatePolish` then steps the fade and stores the layers and the veil, and
 * `paint` only draws what was stored. The window's frame signal repeats this while a fade runs.
 * The item also keeps itself registered as a backdrop painter of the window it is in.
 */
#include "panel_api/backdrop/now_playing_backdrop.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>

#include "design/state/design_state.h"
#include "panel_kit/theme/theme.h"
#include "panel_kit/theme/window_theme_state.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_api {

namespace {

// The part of `image` that fills `target` without distortion, centred.
QRectF cover_source(const QImage& image, const QRectF& target) {
    const QRectF whole(0, 0, image.width(), image.height());
    if (target.isEmpty() || whole.isEmpty()) return whole;
    // The larger ratio makes the image cover both sides. A 100 x 100 image on a 200 x 100 target
    // scales by 2, so the part seen is 100 x 50, starting at (0, 25).
    const qreal scale = std::max(target.width() / whole.width(), target.height() / whole.height());
    const QSizeF seen(target.width() / scale, target.height() / scale);
    return QRectF(QPointF((whole.width() - seen.width()) / 2, (whole.height() - seen.height()) / 2),
                  seen);
}

}  // namespace

NowPlayingBackdrop::NowPlayingBackdrop(QQuickItem* parent) : QQuickPaintedItem(parent) {
    // Scaled up from at most 128 px and blurred: smooth scaling is what shows.
    setAntialiasing(true);
    setSmooth(true);
}

NowPlayingBackdrop::~NowPlayingBackdrop() {
    // Takes back the registration made in `follow`, which would otherwise outlast the item.
    if (painting_in_) panel_kit::remove_backdrop_painter(painting_in_);
}

void NowPlayingBackdrop::set_image(const QImage& image) {
    image_ = image;
    take_picture();
    Q_EMIT changed();
}

void NowPlayingBackdrop::set_image_id(double id) {
    // Zero, negative numbers and NaN all become 0, which stands for no picture.
    const auto value = id > 0 ? std::uint64_t(id) : 0;
    if (value == id_) return;
    id_ = value;
    take_picture();
    Q_EMIT changed();
}

void NowPlayingBackdrop::set_art(QObject* art) {
    auto* source = qobject_cast<services::NowPlayingArt*>(art);
    if (source == art_.data()) return;
    // Without this the former source would go on calling `take_picture` after being replaced.
    QObject::disconnect(art_changed_);
    art_ = source;
    if (source)
        art_changed_ = connect(source, &services::NowPlayingArt::changed, this,
                               &NowPlayingBackdrop::take_picture);
    take_picture();
    Q_EMIT changed();
}

void NowPlayingBackdrop::take_picture() {
    // An art source wins over the image and id set by hand. Without one, a picture already held
    // under the same id is kept, so when one image replaces another, the image has to be set
    // before its id.
    if (art_) {
        picture_ = art_->backdrop();
    } else if (id_ == 0 || image_.isNull()) {
        picture_.reset();
    } else if (!picture_ || picture_->id != id_) {
        picture_ = std::make_shared<const services::ArtImage>(services::ArtImage{image_, id_});
    }
    restep();
}

void NowPlayingBackdrop::restep() {
    // The polish steps the fade before the next frame is drawn; an update alone would repaint the
    // old layers.
    polish();
    update();
}

void NowPlayingBackdrop::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange) follow(data.window);
}

void NowPlayingBackdrop::follow(QQuickWindow* window) {
    QObject::disconnect(frames_);
    QObject::disconnect(theme_);
    // Registers once per window and unregisters from the old one first, so adds and removes stay
    // paired. The window is null when the item leaves a scene.
    if (painting_in_ != window) {
        if (painting_in_) panel_kit::remove_backdrop_painter(painting_in_);
        painting_in_ = window;
        if (window) panel_kit::add_backdrop_painter(window);
    }
    if (!window) return;
    // A running fade moves on with the window's frames; a change of the look
    // (Song Theming, the backdrop in all windows, the mode) is read again.
    frames_ = connect(window, &QQuickWindow::afterAnimating, this, [this] {
        if (layers_.wants_frame) restep();
    });
    theme_ = connect(panel_kit::window_theme_state(window), &panel_kit::WindowThemeState::changed,
                     this, &NowPlayingBackdrop::restep);
    restep();
}

void NowPlayingBackdrop::updatePolish() {
    QQuickWindow* w = window();
    const bool paints_here =
        w && (design::backdrop_all_windows() || panel_kit::window_shows_backdrop(w));
    std::shared_ptr<const services::ArtImage> target;
    // The target stays null when this window shows no backdrop or art theming is off. The fade
    // step still runs with it, so `fade_` learns of the change.
    if (paints_here && design::art_theming()) target = picture_;
    layers_ =
        services::backdrop_fade_step(fade_, std::move(target), std::chrono::steady_clock::now());
    if (w) {
        const panel_kit::WindowThemeState* state = panel_kit::window_theme_state(w);
        design::Color veil = state->themed().bg_elevated;
        // The stronger the backdrop, the thinner the veil: a strength of 0.3 leaves an alpha of
        // 0.7.
        veil.a = 1.0f - state->state().backdrop_strength;
        veil_ = panel_kit::to_qcolor(veil);
    }
    // With nothing to paint the item draws no node: an empty texture the
    // size of the window would still be filled, uploaded and blended over
    // the whole window at every frame.
    setFlag(ItemHasContents, layers_.scrim);
    // Judged by the layers rather than by `picture_`, so it stays true while a former picture is
    // still fading.
    const bool showing = layers_.previous || layers_.current;
    if (showing != showing_) {
        showing_ = showing;
        Q_EMIT showingChanged();
    }
    // Asks for another frame, whose `afterAnimating` steps the fade again; the loop ends once no
    // frame is wanted.
    if (layers_.wants_frame) update();
}

void NowPlayingBackdrop::paint(QPainter* painter) {
    if (!layers_.scrim) return;
    // The blurred edges stay outside the view.
    const QQuickWindow* w = window();
    // In a 1280 x 720 window this is 1280 / 64 = 20 px added on each side.
    const qreal overscan = w ? std::max(w->width(), w->height()) / 64.0 : 0.0;
    const QRectF target = boundingRect().adjusted(-overscan, -overscan, overscan, overscan);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The previous picture is drawn first, so the current one blends over it.
    for (const auto& [picture, opacity] : {std::pair{layers_.previous, layers_.previous_opacity},
                                           std::pair{layers_.current, layers_.current_opacity}}) {
        if (!picture || opacity <= 0.0f) continue;
        painter->setOpacity(opacity);
        painter->drawImage(target, picture->pixels, cover_source(picture->pixels, target));
    }
    // Otherwise the opacity of the last picture drawn would also thin the veil.
    painter->setOpacity(1.0);
    painter->fillRect(boundingRect(), veil_);
}

}  // namespace zyv::panel_api
