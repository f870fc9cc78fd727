/*
 * Strokes an unfilled rounded outline in the colour last set; it starts hidden, so its owner must
 * size and show it.
 */
#include "dock/view/focus_frame.h"

#include <QPainter>

namespace zyv::dock {

namespace {
constexpr qreal kFrameWidth = 2;
constexpr qreal kFrameRadius = 4;
}  // namespace

FocusFrame::FocusFrame(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setObjectName(QStringLiteral("focus-frame"));
    setAntialiasing(true);
    setZ(10);
    setVisible(false);
}

void FocusFrame::set_color(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void FocusFrame::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(color_, kFrameWidth));
    painter->setBrush(Qt::NoBrush);
    // The pen straddles its path, so half its width comes off each side: a 100 by 50 item strokes
    // a 98 by 48 path.
    const qreal in = kFrameWidth / 2;
    painter->drawRoundedRect(boundingRect().adjusted(in, in, -in, -in), kFrameRadius - in,
                             kFrameRadius - in);
}

}  // namespace zyv::dock
