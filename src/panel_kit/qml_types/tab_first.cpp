#include "panel_kit/qml_types/tab_first.h"

#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace zyv::panel_kit {
namespace {

std::vector<TabFirst*>& live() {
    static std::vector<TabFirst*> all;
    return all;
}

// An enabled field that takes typed text, as Qt marks one.
bool takes_text(const QQuickItem* item) {
    return item->isEnabled() && (item->flags() & QQuickItem::ItemAcceptsInputMethod);
}

bool inside(const QQuickItem* area, const QQuickItem* item) {
    return area && (area == item || area->isAncestorOf(item));
}

// Offers `key` to the targets from `focus` up, innermost first, while the
// keys are inside one of the target's areas; true when one took it.
bool offer(QQuickItem* focus, const QQuickWindow* window, QKeyEvent* key) {
    for (QQuickItem* up = focus; up; up = up->parentItem()) {
        bool target = false, within = false;
        for (const TabFirst* t : live()) {
            if (t->window() != window || t->target() != up) continue;
            target = true;
            within |= inside(t->parentItem(), focus);
        }
        if (!target) continue;
        // The target itself or one of its own controls: Tab reaches it there
        // anyway, or walks them.
        if (up == focus || !within) return false;
        key->setAccepted(true);  // as the window delivers a key
        QCoreApplication::sendEvent(up, key);
        if (key->isAccepted()) return true;
    }
    return false;
}

}  // namespace

TabFirst::TabFirst(QQuickItem* parent) : QQuickItem(parent) {
    live().push_back(this);
    connect(this, &QQuickItem::windowChanged, this, &TabFirst::watch);
}

TabFirst::~TabFirst() {
    std::erase(live(), this);
    if (window_) window_->removeEventFilter(this);
}

void TabFirst::set_target(QQuickItem* target) {
    if (target == target_) return;
    target_ = target;
    Q_EMIT targetChanged();
}

void TabFirst::watch(QQuickWindow* window) {
    if (window == window_) return;
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

bool TabFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
    // Every one in the window sees the key; the first of them offers it.
    const auto first = std::find_if(live().begin(), live().end(),
                                    [&](const TabFirst* t) { return t->window_ == window_; });
    if (first == live().end() || *first != this) return false;
    QQuickItem* focus = window_->activeFocusItem();
    if (!focus || takes_text(focus)) return false;
    if (offer(focus, window_, key)) return true;
    key->setAccepted(false);
    return false;
}

}  // namespace zyv::panel_kit
