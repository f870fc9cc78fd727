#pragma once
// The one paint node of an item drawn with QPainter: `old` given a fresh
// image of the item from `paint`, as a texture in the window's shared atlas
// so that all such items of a window draw together; none while the item
// has no size or window. An opaque item's image is not cleared first (its
// painting covers it). For updatePaintNode, on the render thread.

#include <QQuickItem>
#include <QSGNode>

#include <functional>

class QPainter;

namespace zyv::panel_kit {

QSGNode* painted_node(QSGNode* old, QQuickItem& item, bool opaque,
                      const std::function<void(QPainter*)>& paint);

}  // namespace zyv::panel_kit
