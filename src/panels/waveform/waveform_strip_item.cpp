/*
 * Paints a waveform panel into the Qt Quick scene and passes left presses to it. A wake from the
 * panel marks the strip dirty and requests a frame, and the panel renders once as that frame
 * starts. The swap then asks for another frame only if the panel still wants them, so an idle
 * strip causes no redraws.
 */
#include "panels/waveform/waveform_strip_item.h"

#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>

#include "panels/waveform/waveform_panel.h"

namespace zyv::panels::waveform {

WaveformStripItem::WaveformStripItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setOpaquePainting(false);
}

QObject* WaveformStripItem::panel() const {
    return panel_.data();
}

// An object of another type casts to null, which detaches the strip just as passing null does.
void WaveformStripItem::set_panel(QObject* panel) {
    auto* p = qobject_cast<WaveformPanel*>(panel);
    if (p == panel_) return;
    disconnect(wake_);
    panel_ = p;
    if (p) {
        wake_ = connect(p, &WaveformPanel::wake, this, &WaveformStripItem::schedule);
    }
    Q_EMIT panel_changed();
    schedule();
}

bool WaveformStripItem::shown() const {
    return panel_ && window() && isVisible() && width() > 0 && height() > 0;
}

void WaveformStripItem::schedule() {
    if (!shown()) return;
    dirty_ = true;
    update();
}

void WaveformStripItem::on_frame_start() {
    if (!dirty_ || !shown()) return;
    // Cleared before render(), so a wake raised while rendering marks the strip for another frame.
    dirty_ = false;
    panel_->render();
    ++renders_;
    next_ = panel_->wants_frames();
    update();
}

void WaveformStripItem::on_frame_swapped() {
    if (!next_) return;
    next_ = false;
    schedule();
}

void WaveformStripItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) {
        disconnect(start_);
        disconnect(swapped_);
        if (data.window) {
            // Before the scene is synchronised, on the UI thread.
            start_ = connect(data.window, &QQuickWindow::afterAnimating, this,
                             &WaveformStripItem::on_frame_start);
            // frameSwapped may come from the render thread; queueing runs the slot on the item's
            // own thread, where next_ and dirty_ are used.
            swapped_ = connect(data.window, &QQuickWindow::frameSwapped, this,
                               &WaveformStripItem::on_frame_swapped, Qt::QueuedConnection);
        }
    }
    // schedule() drops requests while the item is hidden, so becoming visible has to ask again.
    if (change == ItemVisibleHasChanged && data.boolValue) schedule();
    QQuickPaintedItem::itemChange(change, data);
}

void WaveformStripItem::paint(QPainter* painter) {
    if (panel_) panel_->paint(*painter, float(width()), float(height()));
}

void WaveformStripItem::mousePressEvent(QMouseEvent* event) {
    if (!panel_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    panel_->press(float(event->position().x()));
    event->accept();
}

}  // namespace zyv::panels::waveform
