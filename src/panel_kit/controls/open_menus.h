#pragma once
// Whether a menu is open anywhere in the program: tooltips stand aside
// while one is, so a tip shown by the button that opened a menu does not
// cover its first entries. `OpenMenus` in QML. UI thread.
// Also which keys ask for a context menu, for the lists and the dock alike.

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <vector>

class QJSEngine;
class QQmlEngine;

namespace zyv::panel_kit {

/// Shift+F10 or the Menu key alone (the keypad and group-switch flags
/// aside): what asks for the context menu of what has the keys.
bool asks_context_menu(int key, Qt::KeyboardModifiers modifiers);

class OpenMenus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool any READ any NOTIFY anyChanged)

public:
    static OpenMenus* instance();
    static OpenMenus* create(QQmlEngine*, QJSEngine*);

    bool any() const { return !open_.empty(); }
    /// A menu (any object that draws one) tells whether it is open; one
    /// destroyed while open counts as closed.
    Q_INVOKABLE void track(QObject* menu, bool open);
    /// asks_context_menu, for a key event's key and modifiers.
    Q_INVOKABLE bool asksMenu(int key, int modifiers) const {
        return asks_context_menu(key, Qt::KeyboardModifiers(modifiers));
    }

Q_SIGNALS:
    void anyChanged();

private:
    OpenMenus() = default;
    void drop(QObject* menu);
    std::vector<QObject*> open_;
};

}  // namespace zyv::panel_kit
