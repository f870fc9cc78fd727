#include "dock/view/group_surface.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace zyv::dock {

GroupSurface::GroupSurface(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
    setFlag(ItemHasContents);
}

void GroupSurface::set_color(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
    Q_EMIT colorChanged();
}

void GroupSurface::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* GroupSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (color_.alpha() == 0 || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGRectangleNode*>(old);
    if (!node) node = window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(color_);
    return node;
}

}  // namespace zyv::dock
