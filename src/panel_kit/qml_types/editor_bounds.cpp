/*
 * Follows an item's place in the scene by listening to its chain of parents. Its own moves arrive
 * through geometryChange and those of its ancestors through itemGeometryChanged; both lead to
 * record(), which updates the editor and emits `placed`. watched_ remembers where listeners were
 * added, so that unwatch() can remove them.
 */
#include "panel_kit/qml_types/editor_bounds.h"

#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>

#include "panel_kit/qml_types/inline_editor_object.h"

namespace zyv::panel_kit {

namespace {
// Adding and removing a listener must use this same mask, or a subscription could stay behind.
constexpr QQuickItemPrivate::ChangeTypes kWatched =
    QQuickItemPrivate::Geometry | QQuickItemPrivate::Parent | QQuickItemPrivate::Destroyed;
}

EditorBounds::EditorBounds(QQuickItem* parent) : QQuickItem(parent) {}

EditorBounds::~EditorBounds() {
    // Ancestors can outlive this item and would otherwise call a destroyed listener.
    unwatch();
}

void EditorBounds::setEdit(InlineEditorObject* edit) {
    if (edit == edit_) return;
    edit_ = edit;
    Q_EMIT editChanged();
    record();
}

void EditorBounds::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active_)
        rewatch();
    else
        unwatch();
    Q_EMIT activeChanged();
    record();
}

void EditorBounds::itemGeometryChanged(QQuickItem*, QQuickGeometryChange, const QRectF&) {
    record();
}

void EditorBounds::itemParentChanged(QQuickItem*, QQuickItem*) {
    // A new parent anywhere in the chain replaces everything above it, so the chain is walked
    // again from the bottom.
    rewatch();
    record();
}

void EditorBounds::itemDestroyed(QQuickItem* item) {
    // A gone item reports nothing more and must not be unsubscribed from.
    std::erase(watched_, item);
}

void EditorBounds::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    record();
}

void EditorBounds::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // The scene change matters because record() does nothing without a window: an item activated
    // before it had one gets recorded here.
    if (change == ItemParentHasChanged || change == ItemSceneChange) {
        if (active_) rewatch();
        record();
    }
}

void EditorBounds::rewatch() {
    unwatch();
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        QQuickItemPrivate::get(item)->addItemChangeListener(this, kWatched);
        watched_.push_back(item);
    }
}

void EditorBounds::unwatch() {
    for (QQuickItem* item : watched_)
        QQuickItemPrivate::get(item)->removeItemChangeListener(this, kWatched);
    watched_.clear();
}

void EditorBounds::record() {
    if (!active_ || !window()) return;
    const QRectF at = mapRectToScene(QRectF(0, 0, width(), height()));
    // edit_ reads null once the editor is destroyed; `placed` is emitted all the same.
    if (edit_) edit_->setEditorBounds(at.x(), at.y(), at.width(), at.height());
    Q_EMIT placed(at.x(), at.y(), at.width(), at.height());
}

}  // namespace zyv::panel_kit
