/*
 * Passes keys and committed input-method text through `deliver` to the handler's `keyDown`, whose
 * answer decides whether a key event is consumed.
 */
#include "panel_kit/qml_types/nav_area.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "panel_kit/qml_types/kit_rules.h"

namespace zyv::panel_kit {

NavArea::NavArea(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(QQuickItem::ItemAcceptsInputMethod, true);
    setActiveFocusOnTab(true);
}

void NavArea::setHandler(QObject* handler) {
    if (handler == handler_) return;
    handler_ = handler;
    Q_EMIT handlerChanged();
}

QVariant NavArea::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Qt asks this before it lets an input method work with the item.
    if (query == Qt::ImEnabled) return true;
    return QQuickItem::inputMethodQuery(query);
}

bool NavArea::deliver(const QString& name, const QString& text, int modifiers) {
    // The QPointer turns null when the handler is destroyed, so keys are then simply not taken.
    if (!handler_) return false;
    bool taken = false;
    // The method is found by name at run time; if the call fails, `taken` stays false and the key
    // goes on to the parent item.
    QMetaObject::invokeMethod(handler_, "keyDown", Q_RETURN_ARG(bool, taken), Q_ARG(QString, name),
                              Q_ARG(QString, text), Q_ARG(int, modifiers));
    return taken;
}

void NavArea::keyPressEvent(QKeyEvent* event) {
    event->setAccepted(deliver(key_name(event->key()), event->text(), int(event->modifiers())));
}

void NavArea::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    // Looked up first because invoking a missing method would print a warning.
    if (handler_ && handler_->metaObject()->indexOfMethod("focusLost()") >= 0)
        QMetaObject::invokeMethod(handler_, "focusLost");
}

void NavArea::inputMethodEvent(QInputMethodEvent* event) {
    // What an input method composes arrives as a commit, not as key text.
    if (!event->commitString().isEmpty()) deliver(QString(), event->commitString(), 0);
    event->accept();
}

}  // namespace zyv::panel_kit
