#include "panel_kit/windows/focus_return.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace zyv::panel_kit {
namespace {

// Where Qt leaves the focus of a closed popup: the window's content item,
// or the overlay the popups stand in, on its way there; where the window
// holds its popups inside its content (drawn through its screen shader),
// a focus scope around that layer (`layer`, where the popup stood).
bool nowhere(const QQuickWindow* window, const QQuickItem* item, const QQuickItem* layer) {
    if (item == window->contentItem() || item->inherits("QQuickOverlay")) return true;
    for (const QQuickItem* i = layer; i; i = i->parentItem())
        if (i == item) return true;
    return false;
}

// The popup's own item, or the modal layer, that `item` lies in, or null.
QQuickItem* popup_of(QQuickItem* item) {
    for (QQuickItem* i = item; i; i = i->parentItem())
        if (i->inherits("QQuickPopupItem") || i->property(kModalLayer).toBool()) return i;
    return nullptr;
}

bool can_take_focus(const QQuickWindow* window, const QQuickItem* item) {
    return item && item->window() == window && item->isVisible() && item->isEnabled() &&
           !FocusReturn::in_popup(item);
}

}  // namespace

FocusReturn::FocusReturn(QQuickWindow* window) : QObject(window), window_(window) {
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusReturn::focus_moved);
}

bool FocusReturn::in_popup(const QQuickItem* item) {
    return popup_of(const_cast<QQuickItem*>(item)) != nullptr;
}

void FocusReturn::focus_moved() {
    QQuickItem* item = window_->activeFocusItem();
    // A window that loses the keyboard to another keeps its own focus.
    if (!item) return;
    if (nowhere(window_, item, in_popup_ ? layer_.data() : nullptr)) {
        // After the key or press that closed the popup: it may give the
        // focus a place of its own (a menu gives it back itself).
        if (in_popup_) QTimer::singleShot(0, this, &FocusReturn::give_back);
        return;
    }
    // A closed popup leaves its layer, so the layer is kept as it opens.
    QQuickItem* popup = popup_of(item);
    in_popup_ = popup != nullptr;
    if (in_popup_)
        layer_ = popup->parentItem();
    else
        outside_ = item;
}

void FocusReturn::give_back() {
    const QQuickItem* item = window_->activeFocusItem();
    if (!item || !nowhere(window_, item, layer_.data())) return;
    in_popup_ = false;
    layer_.clear();
    if (can_take_focus(window_, outside_)) outside_->forceActiveFocus(Qt::PopupFocusReason);
}

}  // namespace zyv::panel_kit
