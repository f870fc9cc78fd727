#pragma once
// `Actions` in QML: the key bound to an action, for tooltips, and dispatch
// of an action from the focused item.

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QObject>
#include <QQuickItem>
#include <QString>

namespace zyv::panel_kit {

class ActionsObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Actions)
    QML_SINGLETON
    /// `bindingText(action, context)`: `bindingTextOf` through a property
    /// that follows the language and the keymap, so a shown key's name
    /// ("Space") is written again in the new one, and a key bound in its
    /// place shows instead.
    Q_PROPERTY(QJSValue bindingText READ binding_text_function NOTIFY bindingTextChanged)

public:
    explicit ActionsObject(QObject* parent = nullptr);
    QJSValue binding_text_function() const;
    /// The key bound to `action` in `context`; empty when none.
    Q_INVOKABLE QString bindingTextOf(const QString& action, const QString& context) const;
    /// The action built by name (build_action) and dispatched from `focus`;
    /// whether something took it. False for one that cannot be built.
    Q_INVOKABLE bool dispatch(const QString& action, QQuickItem* focus) const;

Q_SIGNALS:
    void bindingTextChanged();

private:
    mutable QJSValue binding_text_;
};

}  // namespace zyv::panel_kit
