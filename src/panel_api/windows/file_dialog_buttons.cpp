#include "panel_api/windows/file_dialog_buttons.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include "panel_kit/controls/activation.h"
#include "panel_kit/qml_types/kit_rules.h"

namespace zyv::panel_api::file_dialog {

namespace {

// Qt's own buttons (Qt 6.4) take Space alone: Tab to Open showed its ring
// and Enter did nothing. Watches the window the dialog shows in and hands
// the dialog's focused button (or closed box of types) a Space in place of
// the Enter, so it runs as its own key would run it (pressed, then clicked).
class EnterPresses final : public QObject {
public:
    EnterPresses(QObject* own, QQuickWindow* window) : QObject(own), own_(own) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (type == QEvent::KeyRelease) {
            // The release of an Enter that pressed a button is that press's.
            if (!swallowing_release_) return false;
            if (!key->isAutoRepeat()) swallowing_release_ = false;
            return true;
        }
        QQuickItem* button = focused_button(qobject_cast<QQuickWindow*>(watched));
        if (!button ||
            !panel_kit::activates_control(panel_kit::key_name(key->key()).toStdString(),
                                          panel_kit::key_mods(static_cast<int>(key->modifiers()))))
            return false;
        event->accept();
        swallowing_release_ = true;
        // A held Enter presses once, as a held Space does.
        if (key->isAutoRepeat()) return true;
        QPointer<QQuickItem> alive(button);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        if (alive) QCoreApplication::sendEvent(button, &release);
        return true;
    }

private:
    // The dialog's button or box that holds the keys; none when the dialog is hidden
    // or the keys are elsewhere (its list, a field, the window behind).
    QQuickItem* focused_button(QQuickWindow* window) const {
        if (!window || !own_ || !own_->property("visible").toBool()) return nullptr;
        QQuickItem* focus = window->activeFocusItem();
        if (!focus || !focus->isEnabled()) return nullptr;
        // A row of its list is a button too, which opens its entry on Enter
        // itself. The box of types opens its list on Space alone, where the
        // program's own selects open on Enter too; once open, Enter is its
        // own (it takes the type marked).
        const bool button =
            focus->inherits("QQuickAbstractButton") && !focus->inherits("QQuickItemDelegate");
        const auto* list = focus->property("popup").value<QObject*>();
        const bool closed_box = focus->inherits("QQuickComboBox") &&
                                !focus->property("editable").toBool() && list &&
                                !list->property("visible").toBool();
        if (!button && !closed_box) return nullptr;
        auto* content = own_->property("contentItem").value<QQuickItem*>();
        QQuickItem* popup = content ? content->parentItem() : nullptr;
        return popup && popup->isAncestorOf(focus) ? focus : nullptr;
    }

    QPointer<QObject> own_;
    bool swallowing_release_ = false;
};

}  // namespace

void press_buttons_on_enter(QObject* own, QQuickWindow* window) {
    if (own && window) new EnterPresses(own, window);
}

}  // namespace zyv::panel_api::file_dialog
