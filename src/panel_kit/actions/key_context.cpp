/*
 * Keeps what QML attaches to items for key handling, and confines Tab to a modal item. Marking an
 * item modal adds it to one list shared by all windows; each lookup filters that list by window
 * and by what is showing now. Tab stops are gathered afresh on every move, so items that appear or
 * vanish need no bookkeeping.
 */
#include "panel_kit/actions/key_context.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <vector>

namespace zyv::panel_kit {
namespace {

// The items marked modal, in the order they were marked.
std::vector<QPointer<KeyContextAttached>>& modal_marks() {
    static std::vector<QPointer<KeyContextAttached>> marks;
    return marks;
}

// Visibility and enabling already take the ancestors into account, but opacity is the item's own.
bool shown(const QQuickItem* item) {
    return item->isVisible() && item->isEnabled() && item->opacity() > 0;
}

// The tab stops under `item`, in the order Tab visits them.
void collect_stops(QQuickItem* item, std::vector<QQuickItem*>& stops) {
    for (QQuickItem* child : item->childItems()) {
        // A child that is not shown hides its whole subtree from Tab.
        if (!shown(child)) continue;
        if (child->activeFocusOnTab()) stops.push_back(child);
        collect_stops(child, stops);
    }
}

}  // namespace

QQuickItem* shown_modal(QQuickWindow* window) {
    if (!window) return nullptr;
    auto& marks = modal_marks();
    // Destroyed marks turn null and must go before the loop below reads through them.
    std::erase_if(marks, [](const QPointer<KeyContextAttached>& m) { return !m; });
    QQuickItem* modal = nullptr;
    for (const auto& mark : marks) {
        auto* item = qobject_cast<QQuickItem*>(mark->parent());
        // Unmarking leaves the entry in the list, so the flag is checked again here. Later entries
        // overwrite earlier ones, which lets the last marked win.
        if (mark->modal() && item && item->window() == window && shown(item)) modal = item;
    }
    return modal;
}

bool tab_within_modal(QQuickWindow* window, bool forward) {
    QQuickItem* modal = shown_modal(window);
    if (!modal) return false;
    std::vector<QQuickItem*> stops;
    collect_stops(modal, stops);
    if (stops.empty()) {
        // With no stop inside, the modal item takes the focus itself and the key still counts as
        // handled, so Tab cannot move on behind it.
        modal->forceActiveFocus(Qt::TabFocusReason);
        return true;
    }
    QQuickItem* focus = window->activeFocusItem();
    auto at = stops.end();
    // Climbs from the focused item to the nearest stop, so focus on an inner part of a control
    // counts as that control. Focus outside the modal item finds none and enters at the first or
    // last stop.
    for (QQuickItem* i = focus; i && at == stops.end(); i = i->parentItem())
        at = std::find(stops.begin(), stops.end(), i);
    QQuickItem* next = nullptr;
    if (at == stops.end())
        next = forward ? stops.front() : stops.back();
    else if (forward)
        next = std::next(at) == stops.end() ? stops.front() : *std::next(at);
    else
        next = at == stops.begin() ? stops.back() : *std::prev(at);
    next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void KeyContextAttached::setContext(const QString& context) {
    if (context == context_) return;
    context_ = context;
    Q_EMIT contextChanged();
}

void KeyContextAttached::setActions(const QStringList& actions) {
    if (actions == actions_) return;
    actions_ = actions;
    Q_EMIT actionsChanged();
}

void KeyContextAttached::setTypeAhead(bool on) {
    if (on == type_ahead_) return;
    type_ahead_ = on;
    Q_EMIT typeAheadChanged();
}

void KeyContextAttached::setModal(bool on) {
    if (on == modal_) return;
    modal_ = on;
    // Marking again after unmarking appends a new entry, which moves the item to the top.
    if (on) modal_marks().emplace_back(this);
    Q_EMIT modalChanged();
}

QStringList KeyContextAttached::context_names() const {
    return context_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace zyv::panel_kit
