#include "panel_api/menu/popup_fit.h"

#include <cmath>
#include <limits>

#include <QtQuick/private/qquickdeliveryagent_p_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

namespace zyv::panel_api {
namespace {

QQuickPopupPrivate* popup_private(QObject* popup) {
    auto* p = qobject_cast<QQuickPopup*>(popup);
    return p ? QQuickPopupPrivate::get(p) : nullptr;
}

}  // namespace

void PopupFit::keepSize(QObject* popup) const {
    if (auto* d = popup_private(popup)) {
        d->allowHorizontalResize = false;
        d->allowVerticalResize = false;
    }
}

QPointF PopupFit::requested(QObject* popup) const {
    auto* d = popup_private(popup);
    return d ? QPointF(d->x, d->y) : QPointF();
}

void PopupFit::moveTo(QObject* popup, qreal x, qreal y) const {
    auto* d = popup_private(popup);
    if (!d || (d->x == x && d->y == y)) return;
    d->x = x;
    d->y = y;
    if (d->popupItem && d->popupItem->isVisible()) d->reposition();
}

void PopupFit::holdPopups(QQuickItem* holder) const {
    QQuickWindow* window = holder ? holder->window() : nullptr;
    if (!window) return;
    // The layer still takes its size from the content item it was made in,
    // which the holder fills, so the popups stand where they did.
    QQuickOverlay* layer = QQuickOverlay::overlay(window);
    if (layer && layer->parentItem() != holder) layer->setParentItem(holder);
}

QPointF PopupFit::pointerAt(QQuickItem* item) const {
    constexpr qreal kNone = std::numeric_limits<qreal>::quiet_NaN();
    QQuickWindow* window = item ? item->window() : nullptr;
    auto* agent = window ? QQuickWindowPrivate::get(window)->deliveryAgentPrivate() : nullptr;
    if (!agent) return {kNone, kNone};
    const QPointF at = agent->lastMousePosition;
    return std::isfinite(at.x()) && std::isfinite(at.y()) ? at : QPointF(kNone, kNone);
}

}  // namespace zyv::panel_api
