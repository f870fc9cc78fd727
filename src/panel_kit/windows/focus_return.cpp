#include "panel_kit/windows/focus_return.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace zyv::panel_kit {
namespace {

// Where Qt leaves the focus of a closed popup: the window's content item,
// or the overlay the popups stand in, on its way there.
bool nowhere(const QQuickWindow* window, const QQuickItem* item) {
    return item == window->contentItem() || item->inherits("QQuickOverlay");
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
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (i->inherits("QQuickPopupItem")) return true;
    return false;
}

void FocusReturn::focus_moved() {
    const QQuickItem* item = window_->activeFocusItem();
    // A window that loses the keyboard to another keeps its own focus.
    if (!item) return;
    if (nowhere(window_, item)) {
        // After the key or press that closed the popup: it may give the
        // focus a place of its own (a menu gives it back itself).
        if (in_popup_) QTimer::singleShot(0, this, &FocusReturn::give_back);
        return;
    }
    in_popup_ = in_popup(item);
    if (!in_popup_) outside_ = const_cast<QQuickItem*>(item);
}

void FocusReturn::give_back() {
    const QQuickItem* item = window_->activeFocusItem();
    if (!item || !nowhere(window_, item)) return;
    in_popup_ = false;
    if (can_take_focus(window_, outside_)) outside_->forceActiveFocus(Qt::PopupFocusReason);
}

}  // namespace zyv::panel_kit
