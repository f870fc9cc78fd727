#include "panel_api/menu/popup_fit.h"

#include <cmath>
#include <limits>
#include <utility>

#include <QtQuick/private/qquickdeliveryagent_p_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>
#include <QtQuickTemplates2/private/qquickpopuppositioner_p_p.h>

namespace zyv::panel_api {
namespace {

QQuickPopupPrivate* popup_private(QObject* popup) {
    auto* p = qobject_cast<QQuickPopup*>(popup);
    return p ? QQuickPopupPrivate::get(p) : nullptr;
}

// Qt's positioner tells the popup its new x and y while it stands it, and
// ignores a move asked from there: a menu that re-places itself when its
// caller's point changes would stay at that point until something else
// moved it. This one stands the popup again once its pass is over.
class Positioner : public QQuickPopupPositioner {
public:
    using QQuickPopupPositioner::QQuickPopupPositioner;
    void reposition() override {
        if (m_positioning) {
            again_ = true;
            return;
        }
        // A menu moves itself once per point asked; a few passes settle it.
        for (int pass = 0; pass < 4; ++pass) {
            again_ = false;
            QQuickPopupPositioner::reposition();
            if (!again_) break;
        }
    }

private:
    bool again_ = false;
};

}  // namespace

void PopupFit::keepSize(QObject* popup) const {
    auto* d = popup_private(popup);
    if (!d) return;
    d->allowHorizontalResize = false;
    d->allowVerticalResize = false;
    if (dynamic_cast<Positioner*>(d->positioner)) return;
    auto* own = new Positioner(qobject_cast<QQuickPopup*>(popup));
    if (QQuickPopupPositioner* old = std::exchange(d->positioner, own)) {
        own->setParentItem(old->parentItem());
        delete old;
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
