/*
 * Ties one window's frame loop to the shared backdrop painter and turns its answers into a
 * textured scene graph node. on_frame hands the item's size, visibility and player state to
 * paint_milkdrop_backdrop after the window's animations ran and keeps the outcome in members.
 * updatePaintNode reads those members later while the UI thread is blocked, so they carry no lock.
 * The next paint is either requested at once or left to the wake lambda, which a renderer frame or
 * the stall timer fires.
 */
#include "app/backdrop_visual/backdrop_item.h"

#include <QImage>

#include <QQuickWindow>
#include <QSGOpacityNode>
#include <QSGSimpleTextureNode>
#include <algorithm>
#include <cmath>

#include "app/workspace/workspace.h"
#include "core/settings/services.h"
#include "core/store/live_settings.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/milkdrop/feed_source.h"
#include "services/player/player.h"

namespace zyv::backdrop_visual {

namespace {

// QImage calls this when its last copy goes. It frees the heap-held shared_ptr, so the buffer
// itself lives on while the renderer or another window still holds it.
void release_pixels(void* held) {
    delete static_cast<std::shared_ptr<const md::PixelBuffer>*>(held);
}

}  // namespace

MilkdropBackdropItem::MilkdropBackdropItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    // Shared by the frame signal and the stall timer. Clearing awaiting_ first makes whichever
    // comes second a no-op, so one wait asks for one repaint.
    const auto wake = [this] {
        if (!awaiting_) return;
        awaiting_ = false;
        stall_.stop();
        if (QQuickWindow* w = window()) w->requestUpdate();
    };
    connect(backdrop_frames(), &BackdropFrames::arrived, this, wake);
    stall_.setSingleShot(true);
    // Has to stay well under the one second after which a window no longer counts as showing the
    // backdrop (kRecent in backdrop_visual.cpp).
    stall_.setInterval(400);
    connect(&stall_, &QTimer::timeout, this, wake);
    // A parent given here was set before this class's scene hook existed.
    if (QQuickWindow* w = window()) follow_window(w);
}

MilkdropBackdropItem::~MilkdropBackdropItem() {
    QObject::disconnect(frame_connection_);
    QObject::disconnect(player_connection_);
    // Without this the closed window's entry would stay in the shared state.
    if (window_id_ != panel_api::kNoWindow) forget_backdrop_window(window_id_);
}

void MilkdropBackdropItem::set_workspace(QObject* object) {
    if (workspace_ == object) return;
    workspace_ = object;
    follow_workspace();
    Q_EMIT workspaceChanged();
}

void MilkdropBackdropItem::follow_workspace() {
    // The window id comes once the window is attached, after this item was made.
    auto* w = qobject_cast<workspace::Workspace*>(workspace_.data());
    // Runs on every frame, so it compares before acting: set_source rebuilds the feed and asks for
    // a repaint, which must not happen while nothing changed.
    if (w && (w->window_id() != window_id_ || w->context().player.data() != player_.data()))
        set_source(w->window_id(), w->context().player.data());
}

void MilkdropBackdropItem::set_source(panel_api::WindowId window, services::Player* player) {
    // Only a change of window drops the old entry. A new player in the same window keeps the fade
    // and the texture state where they are.
    if (window_id_ != window && window_id_ != panel_api::kNoWindow) forget_backdrop_window(window_id_);
    window_id_ = window;
    player_ = player;
    // The old feed belongs to the previous player; with no player or no analysis feed it stays
    // null.
    feed_.reset();
    if (player && player->analysis_feed())
        feed_ = std::make_shared<panels::milkdrop::FeedSource>(player->analysis_feed());
    follow_player();
    if (QQuickWindow* w = window ? this->window() : nullptr) w->requestUpdate();
}

void MilkdropBackdropItem::follow_player() {
    // Dropped before the null check, so a layer whose player was taken away stops listening to it
    // as well.
    QObject::disconnect(player_connection_);
    if (!player_) return;
    // A pause or a play reaches the fade even while nothing else repaints.
    player_connection_ = connect(player_, &services::Player::changed, this, [this] {
        // The address serves purely as a key for telling players apart.
        if (player_) note_backdrop_playing(reinterpret_cast<std::uintptr_t>(player_.data()),
                                           player_->is_playing());
    });
}

void MilkdropBackdropItem::itemChange(ItemChange change, const ItemChangeData& value) {
    // The scene change also comes with a null window when the item leaves its scene; follow_window
    // then just disconnects.
    if (change == ItemSceneChange) follow_window(value.window);
    QQuickItem::itemChange(change, value);
}

void MilkdropBackdropItem::follow_window(QQuickWindow* window) {
    QObject::disconnect(frame_connection_);
    if (!window) return;
    frame_connection_ =
        connect(window, &QQuickWindow::afterAnimating, this, &MilkdropBackdropItem::on_frame);
    // afterAnimating fires only when a frame is made, so the first one is asked for here.
    window->requestUpdate();
}

void MilkdropBackdropItem::update_frame_size() {
    QSize size;
    if (frame_width_ > 0 && frame_height_ > 0) {
        // A 1920 x 1080 frame over an 800 x 800 item is seen through a 1080 x 1080 rectangle, so
        // frameSize becomes 1080 x 1080.
        const SourceRect src = cover_source_rect(frame_width_, frame_height_, width(), height());
        size = QSize(std::max(1, int(std::lround(src.width))),
                     std::max(1, int(std::lround(src.height))));
    }
    if (size == frame_size_) return;
    frame_size_ = size;
    Q_EMIT frameSizeChanged();
}

QVector4D MilkdropBackdropItem::grade_vector(int i) const {
    // i runs from 0 to 3; vector 2 takes slots 8 to 11 of the sixteen.
    const float* v = grade_slots_.data() + 4 * i;
    return QVector4D(v[0], v[1], v[2], v[3]);
}

void MilkdropBackdropItem::update_grade() {
    const auto color = core::backdrop_visual_config().look.color;
    const auto theme = panel_kit::grade_theme_from_palette(std::uint8_t(color), panel_kit::playing_cover_colour());
    // The backdrop has no album tint of its own.
    const std::array<float, 16> slots = panel_api::frame_grade_slots(theme, 0.0f, 0.0f);
    const bool graded = !panel_kit::grade_is_identity(theme, 0.0f);
    // This runs on each drawn frame; leaving early keeps the QML bindings from being evaluated
    // again for equal values.
    if (slots == grade_slots_ && graded == graded_) return;
    grade_slots_ = slots;
    graded_ = graded;
    Q_EMIT gradeChanged();
}

void MilkdropBackdropItem::on_frame() {
    follow_workspace();
    QQuickWindow* w = window();
    if (!w || window_id_ == panel_api::kNoWindow) return;
    const bool was_drawing = drawing_;
    // Only workspace windows carry this layer.
    if (!backdrop_layer(window_id_, true)) {
        drawing_ = false;
    } else {
        PaintInput in;
        in.window = window_id_;
        in.width = width();
        in.height = height();
        in.device_ratio = w->effectiveDevicePixelRatio();
        in.show = isVisible();
        in.playing = player_ && player_->is_playing();
        in.player_context = reinterpret_cast<std::uintptr_t>(player_.data());
        in.feed = feed_;
        in.now = Clock::now();
        PaintOutcome out = paint_milkdrop_backdrop(in);
        // Compared before the members below are overwritten; afterwards each difference would be
        // gone.
        const bool changed = out.upload || out.draw != drawing_ || out.weight != weight_ ||
                             out.flip_horizontal != flip_h_ || out.flip_vertical != flip_v_;
        if (out.upload) {
            frame_width_ = out.upload->width;
            frame_height_ = out.upload->height;
            // Replaces a frame the scene graph has not picked up yet, so the newest wins. The size
            // is read above because the move empties out.upload.
            pending_ = std::move(out.upload);
        }
        drawing_ = out.draw;
        weight_ = out.weight;
        flip_h_ = out.flip_horizontal;
        flip_v_ = out.flip_vertical;
        if (changed) update();
        awaiting_ = out.again && out.await_frame;
        if (awaiting_) {
            // A timer already running is not restarted: other repaints of the window would
            // otherwise keep pushing the deadline away.
            if (!stall_.isActive()) stall_.start();
        } else {
            stall_.stop();
        }
        // Fades and pending resizes go on at the window's own pace. When again is false nothing is
        // asked for and the layer rests.
        if (out.again && !out.await_frame) w->requestUpdate();
    }
    if (drawing_) update_grade();
    update_frame_size();
    // The branch without a layer never reaches the update() above, so the node is cleared from
    // here.
    if (!drawing_ && was_drawing) update();
    if (drawing_ != was_drawing) Q_EMIT drawingChanged();
}

QSGNode* MilkdropBackdropItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* root = static_cast<QSGOpacityNode*>(old);
    // A pending frame is uploaded even while the layer is not drawn; the opacity below then hides
    // it.
    if (!drawing_ && !pending_) {
        delete root;
        return nullptr;
    }
    if (!root) {
        root = new QSGOpacityNode;
        auto* node = new QSGSimpleTextureNode;
        // The node deletes its texture when another replaces it or when the node goes, so uploads
        // do not pile up.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        root->appendChildNode(node);
    }
    auto* node = static_cast<QSGSimpleTextureNode*>(root->firstChild());
    if (pending_) {
        // f refers into pending_, which is why the reset waits until the texture was created.
        const md::RenderedFrame& f = *pending_;
        // The image reads the shared buffer until the texture took it.
        QImage image(f.pixels->data(), int(f.width), int(f.height), int(f.width) * 4,
                     QImage::Format_RGBX8888, &release_pixels,
                     new std::shared_ptr<const md::PixelBuffer>(f.pixels));
        if (QSGTexture* t = window()->createTextureFromImage(image)) {
            node->setTexture(t);
            ++uploads_;
        }
        // Reset even when no texture could be made; the node then keeps the one it had.
        pending_.reset();
    }
    // A texture node must not be rendered without a texture. Deleting the root takes the child
    // along, and a later update builds both again.
    if (!node->texture()) {
        delete root;
        return nullptr;
    }
    // Taken from the texture rather than from frame_width_, so the crop fits the picture really
    // held by the node.
    const QSize ts = node->texture()->textureSize();
    const SourceRect src = cover_source_rect(ts.width(), ts.height(), width(), height());
    node->setSourceRect(QRectF(src.x, src.y, src.width, src.height));
    node->setRect(boundingRect());
    QSGSimpleTextureNode::TextureCoordinatesTransformMode mode;
    if (flip_h_) mode |= QSGSimpleTextureNode::MirrorHorizontally;
    if (flip_v_) mode |= QSGSimpleTextureNode::MirrorVertically;
    node->setTextureCoordinatesTransform(mode);
    // At zero opacity the scene graph skips the subtree, while the texture stays ready for the
    // next fade in.
    root->setOpacity(drawing_ ? weight_ : 0.0);
    return root;
}

}  // namespace zyv::backdrop_visual
