#pragma once
// `Actions` in QML: the key bound to an action, for tooltips, and dispatch
// of an action from the focused item.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQuickItem>
#include <QString>

namespace zyv::panel_kit {

class ActionsObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Actions)
    QML_SINGLETON

public:
    using QObject::QObject;
    /// The key bound to `action` in `context`; empty when none.
    Q_INVOKABLE QString bindingText(const QString& action, const QString& context) const;
    /// The action built by name (build_action) and dispatched from `focus`;
    /// whether something took it. False for one that cannot be built.
    Q_INVOKABLE bool dispatch(const QString& action, QQuickItem* focus) const;
};

}  // namespace zyv::panel_kit
