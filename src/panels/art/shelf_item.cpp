/*
 * Ties the shelf's drawn item to its panel: layout, pointer and wheel go in as calls on `panel_`,
 * and the panel's shelfChanged signal comes back as a repaint of its scene. Points reach the panel
 * in scene coordinates, the same space as the origin sent by report_layout, while menuRequested
 * keeps the item's own. A left click runs from a press through drags to a release, which passes on
 * the click count noted before it. Without a panel nothing is painted.
 */
#include "panels/art/shelf_item.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWheelEvent>

#include "panel_kit/icons/icon_provider.h"

namespace zyv::panels::art {

ArtShelfItem::ArtShelfItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
    setCursor(Qt::PointingHandCursor);
    connect(this, &ArtShelfItem::colorsChanged, this, [this] { update(); });
}

void ArtShelfItem::set_panel(QObject* panel) {
    // An object of another type casts to null and so clears the panel.
    auto* p = qobject_cast<ArtPanel*>(panel);
    if (p == panel_) return;
    // Otherwise the former panel would go on repainting this item, and setting it again later
    // would connect it twice.
    if (panel_) disconnect(panel_, nullptr, this, nullptr);
    panel_ = p;
    if (panel_) {
        connect(panel_, &ArtPanel::shelfChanged, this, [this] { update(); });
        report_layout();
    }
    Q_EMIT panelChanged();
    update();
}

void ArtShelfItem::report_layout() {
    if (panel_) panel_->shelf_laid_out(float(width()), float(height()), mapToScene(QPointF(0, 0)));
}

void ArtShelfItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    report_layout();
}

void ArtShelfItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    // Entering or leaving a window need not change the geometry, so it has to report by itself.
    if (change == ItemSceneChange) report_layout();
}

void ArtShelfItem::paint(QPainter* painter) {
    if (!panel_) return;
    // The icon is kept between paints and rendered again once the faint colour differs from the
    // one it was made with.
    if (placeholder_.isNull() || placeholder_color_ != faint_) {
        placeholder_color_ = faint_;
        placeholder_ =
            panel_kit::render_icon(QStringLiteral("icons/music.svg"), faint_, QSize(24, 24));
    }
    paint_shelf_scene(*painter, panel_->scene(),
                      ShelfColors{background_, elevated_, accent_, faint_}, placeholder_);
}

void ArtShelfItem::mousePressEvent(QMouseEvent* event) {
    if (!panel_) return event->ignore();
    report_layout();  // the origin, in case the window moved the shelf
    const QPointF at = mapToScene(event->position());
    if (event->button() == Qt::RightButton) {
        // The panel gets the point before the view is asked for the menu; a right press starts no
        // click or drag.
        panel_->hover(at);
        Q_EMIT menuRequested(event->position().x(), event->position().y());
        return event->accept();
    }
    clicks_ = 1;
    Q_EMIT pressed();
    panel_->press(at);
    event->accept();
}

void ArtShelfItem::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!panel_ || event->button() != Qt::LeftButton) return event->ignore();
    // Stays 2 until the next left press resets it, so the release ending the double click passes
    // 2.
    clicks_ = 2;
    panel_->press(mapToScene(event->position()));
    event->accept();
}

void ArtShelfItem::mouseMoveEvent(QMouseEvent* event) {
    if (!panel_) return event->ignore();
    // A move event names no button of its own, so the held ones are tested.
    if (event->buttons() & Qt::LeftButton) panel_->drag_to(mapToScene(event->position()));
    event->accept();
}

void ArtShelfItem::mouseReleaseEvent(QMouseEvent* event) {
    if (!panel_ || event->button() != Qt::LeftButton) return event->ignore();
    panel_->release(mapToScene(event->position()), clicks_);
    event->accept();
}

// A pointer that jumps onto the shelf in one move enters without moving
// over it: the cover it lands on is hovered all the same.
void ArtShelfItem::hoverEnterEvent(QHoverEvent* event) {
    if (panel_) panel_->hover(mapToScene(event->position()));
}

void ArtShelfItem::hoverMoveEvent(QHoverEvent* event) {
    if (panel_) panel_->hover(mapToScene(event->position()));
}

void ArtShelfItem::hoverLeaveEvent(QHoverEvent*) {
    if (panel_) panel_->leave();
}

void ArtShelfItem::wheelEvent(QWheelEvent* event) {
    if (!panel_) return event->ignore();
    // Towards the user (down, or right) steps to later albums.
    const QPoint px = event->pixelDelta();
    if (!px.isNull()) {
        panel_->wheel(-float(px.x()), -float(px.y()), false);
    } else {
        const QPoint deg = event->angleDelta();  // 120 a notch, three lines
        // A notch down is -120 and gives 3 lines; at 13.3333 px a line that is about the 40 px of
        // one album step.
        panel_->wheel(-float(deg.x()) / 40.0f, -float(deg.y()) / 40.0f, true);
    }
    event->accept();
}

}  // namespace zyv::panels::art
