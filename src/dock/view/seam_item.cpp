#include "dock/view/seam_item.h"

#include "dock/view/fill_node.h"
#include "panel_kit/theme/theme.h"

namespace zyv::dock {

SeamItem::SeamItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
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
    if (cursor) {
        if (look_.resizable)
            setCursor(look_.axis == 0 ? Qt::SplitHCursor : Qt::SplitVCursor);
        else
            unsetCursor();
    }
    update();
    Q_EMIT changed();
}

QColor SeamItem::line_color() const {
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
