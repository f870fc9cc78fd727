/*
 * Swaps the popup's menu and model together and then signals; the old model goes by deleteLater,
 * so a QML handler still running on it can finish.
 */
#include "panels/composite/menu_slot.h"

namespace zyv::panels::composite {

void MenuSlot::show(panel_api::Menu menu, QPointF point) {
    if (model_) model_->deleteLater();
    menu_ = std::move(menu);
    model_ = new panel_api::MenuModel(*menu_, this);
    point_ = point;
    Q_EMIT menuChanged();
}

void MenuSlot::close() {
    if (!menu_) return;
    if (model_) model_->deleteLater();
    model_ = nullptr;
    menu_.reset();
    Q_EMIT menuChanged();
}

}  // namespace zyv::panels::composite
