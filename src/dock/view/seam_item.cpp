/*
 * Draws one thin line inside a strip and picks the cursor shown over that strip. A theme change
 * refreshes two cached colours and set_look() replaces the rest of the state; both then ask for a
 * repaint and emit changed(). Painting reads just that state and the item's size, and hover events
 * can swap the cursor but are passed on.
 */
#include "dock/view/seam_item.h"

#include <QHoverEvent>

#include "dock/view/fill_node.h"
#include "panel_kit/chrome/window_edges.h"
#include "panel_kit/theme/theme.h"

namespace zyv::dock {

SeamItem::SeamItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    // Only to choose the cursor: the hover goes on to the panel beneath.
    setAcceptHoverEvents(true);
    setCursor(Qt::SplitHCursor);
    auto* theme = panel_kit::theme_of(this);
    connect(theme, &panel_kit::ThemeAttached::changed, this, &SeamItem::read_theme);
    read_theme();
}

void SeamItem::read_theme() {
    const auto* theme = panel_kit::theme_of(this);
    accent_ = theme->accent();
    border_ = theme->border();
    update();
    Q_EMIT changed();
}

void SeamItem::set_look(const SeamLook& look) {
    if (look == look_) return;
    const bool cursor = look.axis != look_.axis || look.resizable != look_.resizable;
    look_ = look;
    // Takes the pointer to be off a scroll handle; the next hover move asks again and corrects it.
    // A change of the line's offset alone leaves the cursor as it is.
    if (cursor) show_cursor(false);
    update();
    Q_EMIT changed();
}

void SeamItem::show_cursor(bool over_handle) {
    if (look_.resizable && !over_handle)
        setCursor(look_.axis == 0 ? Qt::SplitHCursor : Qt::SplitVCursor);
    else
        unsetCursor();
}

// Over a list's scroll handle the press is the handle's (the dock lets it
// through), so the cursor must not promise a resize there.
void SeamItem::hoverEnterEvent(QHoverEvent* event) {
    show_cursor(panel_kit::scroll_handle_at(window(), event->scenePosition()));
    event->ignore();
}
void SeamItem::hoverMoveEvent(QHoverEvent* event) {
    show_cursor(panel_kit::scroll_handle_at(window(), event->scenePosition()));
    event->ignore();
}

QColor SeamItem::line_color() const {
    // Active is tested first, so a dragged seam has its line even while seams are hidden.
    return look_.active ? accent_ : look_.shown ? border_ : QColor(Qt::transparent);
}

void SeamItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* SeamItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (width() <= 0 || height() <= 0) return fill_node(old, window(), {}, {});
    return fill_node(old, window(),
                     look_.axis == 0 ? QRectF(look_.line.x(), 0, 1, height())
                                     : QRectF(0, look_.line.y(), width(), 1),
                     line_color());
}

}  // namespace zyv::dock
