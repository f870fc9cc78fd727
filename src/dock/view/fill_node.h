#pragma once
// The one paint node of the dock's plain filled items (a group's ground, a
// seam's line): `old` updated to `rect` in `color`, or none while nothing
// would show. For updatePaintNode, on the render thread.

#include <QColor>
#include <QQuickWindow>
#include <QRectF>
#include <QSGRectangleNode>

namespace zyv::dock {

inline QSGNode* fill_node(QSGNode* old, QQuickWindow* window, const QRectF& rect,
                          const QColor& color) {
    if (color.alpha() == 0 || rect.isEmpty() || !window) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGRectangleNode*>(old);
    if (!node) node = window->createRectangleNode();
    node->setRect(rect);
    node->setColor(color);
    return node;
}

}  // namespace zyv::dock
