/*
 * Draws a panel's canvas in two steps: `on_frame_start` renders as the window begins a frame, and
 * `paint` puts that result into the item's image. `schedule` marks a render as due, directly for a
 * new panel, size, window, theme or visibility, and through the `pace_` timer for wakes and
 * continued motion. `next_` carries the canvas's wish for another frame from the render to the
 * swap after it.
 */
#include "panels/common/viz_canvas_item.h"

#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QScreen>

#include <cmath>

#include "panel_kit/theme/theme.h"
#include "panels/common/viz_canvas.h"

namespace zyv::panels {

int frame_wait_ms(double since_render_s, double refresh_hz) {
    if (!std::isfinite(refresh_hz) || refresh_hz < 1.0) refresh_hz = 60.0;
    // At 60 Hz a period is 16.67 ms: 5 ms after a render 11.67 ms are left and the wait is 12,
    // while after 16 ms the 0.67 left counts as none.
    const double left_ms = 1000.0 / refresh_hz - since_render_s * 1000.0;
    if (!std::isfinite(left_ms) || left_ms < 1.0) return 0;
    return int(std::ceil(left_ms));
}

VizCanvasItem::VizCanvasItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setOpaquePainting(false);
    pace_.setSingleShot(true);
    pace_.setTimerType(Qt::PreciseTimer);
    connect(&pace_, &QTimer::timeout, this, &VizCanvasItem::schedule);
}

QObject* VizCanvasItem::panel() const {
    return panel_.data();
}

void VizCanvasItem::set_panel(QObject* panel) {
    auto* c = dynamic_cast<VizCanvas*>(panel);
    // `VizCanvas` is not a QObject, so the cast finds that side of the panel, and an object
    // without it is treated as no panel. `canvas_` does not clear itself when the panel dies, so
    // its uses are guarded by `panel_`.
    if (!c) panel = nullptr;
    if (panel == panel_) return;
    disconnect(wake_);
    panel_ = panel;
    canvas_ = c;
    if (panel) {
        // Connected by name, as the signal belongs to the concrete panel and neither QObject nor
        // `VizCanvas` declares it.
        wake_ = connect(panel, SIGNAL(wake()), this, SLOT(wake_paced()));
    }
    Q_EMIT panel_changed();
    schedule();
}

bool VizCanvasItem::shown() const {
    return panel_ && window() && isVisible() && width() > 0 && height() > 0;
}

void VizCanvasItem::schedule() {
    if (!shown()) return;
    dirty_ = true;
    update();
}

void VizCanvasItem::wake_paced() {
    if (!shown() || pace_.isActive()) return;  // a paced frame is on its way
    schedule_paced();
}

void VizCanvasItem::schedule_paced() {
    const QScreen* screen = window() ? window()->screen() : nullptr;
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - rendered_at_;
    const int wait = frame_wait_ms(since.count(), screen ? screen->refreshRate() : 0.0);
    if (wait > 0)
        pace_.start(wait);
    else
        schedule();
}

void VizCanvasItem::on_frame_start() {
    if (!dirty_ || !shown()) return;
    dirty_ = false;
    // Stamped before the render so that its cost counts towards the refresh period: after a 10 ms
    // render at 60 Hz the wait is 7 ms.
    rendered_at_ = std::chrono::steady_clock::now();
    canvas_->set_device_ratio(float(window()->effectiveDevicePixelRatio()));
    canvas_->set_canvas_size(float(width()), float(height()));
    // Asked for once the item sits in its scene: a theme taken while the
    // panel's view is still being built would miss the scope around it.
    if (!theme_) {
        theme_ = panel_kit::theme_of(this);
        connect(theme_, &panel_kit::ThemeAttached::changed, this, &VizCanvasItem::schedule);
    }
    canvas_->set_palette(theme_->palette(), theme_->stored_palette());
    canvas_->render();
    ++renders_;
    next_ = canvas_->wants_frames();
    if (canvas_->own_cursor() != (cursor().shape() == Qt::SizeAllCursor)) {
        if (canvas_->own_cursor())
            setCursor(Qt::SizeAllCursor);
        else
            unsetCursor();
    }
    // Has the new render painted; `dirty_` is already clear, so this does not cause another
    // render.
    update();
}

void VizCanvasItem::on_frame_swapped() {
    // The window also swaps for other items' changes; those swaps ask for nothing here.
    if (!next_) return;
    next_ = false;
    schedule_paced();
}

void VizCanvasItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) {
        // Without this, a window the item has left would go on driving its renders.
        disconnect(start_);
        disconnect(swapped_);
        if (data.window) {
            // Before the scene is synchronised, on the UI thread.
            start_ = connect(data.window, &QQuickWindow::afterAnimating, this,
                             &VizCanvasItem::on_frame_start);
            // Queued because the swap may be signalled from the render thread, while the flag and
            // timer used there belong to the UI thread.
            swapped_ = connect(data.window, &QQuickWindow::frameSwapped, this,
                               &VizCanvasItem::on_frame_swapped, Qt::QueuedConnection);
        }
    }
    QQuickPaintedItem::itemChange(change, data);
    // `schedule` drops requests made while the item is not shown, so coming into view has to ask
    // anew.
    if ((change == ItemVisibleHasChanged && data.boolValue) ||
        (change == ItemSceneChange && data.window))
        schedule();
}

void VizCanvasItem::geometryChange(const QRectF& next, const QRectF& previous) {
    QQuickPaintedItem::geometryChange(next, previous);
    if (next.size() != previous.size()) schedule();
}

void VizCanvasItem::paint(QPainter* painter) {
    if (panel_) canvas_->paint(*painter, float(width()), float(height()));
}

void VizCanvasItem::mousePressEvent(QMouseEvent* event) {
    if (!panel_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    canvas_->pointer_down(float(event->position().x()), float(event->position().y()));
    // Accepting the press makes the item the mouse grabber, which brings it the moves and the
    // release.
    event->accept();
}

void VizCanvasItem::mouseMoveEvent(QMouseEvent* event) {
    if (!panel_) return;
    canvas_->pointer_move(float(event->position().x()), float(event->position().y()));
}

void VizCanvasItem::mouseReleaseEvent(QMouseEvent* event) {
    if (panel_ && event->button() == Qt::LeftButton) canvas_->pointer_up();
}

}  // namespace zyv::panels
