/*
 * Draws one child of a container by borrowing the child's item. Setters and the container's
 * `changed` signal just ask for a polish; `place()` does the work, from `updatePolish()` and on
 * completion. Another place can take the item away, so `filled()` tests the item's parent as well
 * as `current_`.
 */
#include "panels/composite/composite_child_item.h"

#include <QMouseEvent>
#include <QQmlEngine>

#include "panels/composite/container.h"

namespace zyv::panels::composite {

CompositeChildItem::CompositeChildItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, false);
    // Right presses the child's own view leaves alone come here.
    setAcceptedMouseButtons(Qt::RightButton);
}

void CompositeChildItem::mousePressEvent(QMouseEvent* event) {
    auto* container = dynamic_cast<Container*>(container_.data());
    // The slot is tested for being negative before the cast below, where -1 would become a huge
    // index.
    if (event->button() != Qt::RightButton || !container || slot_ < 0 || !filled()) {
        event->ignore();
        return;
    }
    const QPointF at = event->scenePosition();
    container->open_child_context(std::size_t(slot_), float(at.x()), float(at.y()));
    event->accept();
}

void CompositeChildItem::set_container(QObject* container) {
    if (container_ == container) return;
    // Cut first, or the former container's changes would go on polishing this place.
    QObject::disconnect(link_);
    container_ = container;
    if (auto* view = qobject_cast<panel_api::PanelView*>(container))
        link_ = connect(view, &panel_api::PanelView::changed, this, [this] { polish(); });
    Q_EMIT containerChanged();
    polish();
}

void CompositeChildItem::set_slot(int slot) {
    if (slot_ == slot) return;
    slot_ = slot;
    Q_EMIT slotChanged();
    polish();
}

void CompositeChildItem::componentComplete() {
    QQuickItem::componentComplete();
    place();
}

void CompositeChildItem::updatePolish() {
    place();
}

void CompositeChildItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // An item that has moved to another place takes its size from there.
    if (current_ && current_->parentItem() == this) current_->setSize(now.size());
}

void CompositeChildItem::place() {
    auto* container = dynamic_cast<Container*>(container_.data());
    QQuickItem* next = nullptr;
    if (container && slot_ >= 0) {
        // Must precede the lookup: it registers the children and hands them the tab group before
        // an item is asked for.
        container->prepare_render();
        if (auto child = container->child_at(std::size_t(slot_)))
            next = container->child_items().item_for(child, qmlEngine(this));
    }
    if (current_ && current_ != next && current_->parentItem() == this) {
        // Another place may take it in the same frame; until then it waits
        // undrawn.
        current_->setParentItem(nullptr);
    }
    current_ = next;
    if (next) {
        if (next->parentItem() != this) next->setParentItem(this);
        next->setPosition({0, 0});
        next->setSize(size());
        next->setVisible(true);
    }
    // Compares with the value last announced, so swapping one child for another sends no signal.
    if (filled() != was_filled_) {
        was_filled_ = filled();
        Q_EMIT filledChanged();
    }
}

}  // namespace zyv::panels::composite
