#pragma once
// `KeyContext`, attached to an item: the key contexts it adds to the focus
// chain (`KeyContext.context: "Workspace MenuNav"`), the actions it handles
// there and the signal through which it receives them.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

namespace zyv::panel_kit {

class KeyContextAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString context READ context WRITE setContext NOTIFY contextChanged)
    /// The action names this item takes when they reach it.
    Q_PROPERTY(QStringList actions READ actions WRITE setActions NOTIFY actionsChanged)

public:
    using QObject::QObject;

    QString context() const { return context_; }
    void setContext(const QString& context);
    QStringList actions() const { return actions_; }
    void setActions(const QStringList& actions);

    /// The context names, split at white space.
    QStringList context_names() const;
    bool handles(const QString& action) const { return actions_.contains(action); }

Q_SIGNALS:
    void contextChanged();
    void actionsChanged();
    /// An action dispatched along the focus chain reached this item.
    void triggered(const QString& action);

private:
    QString context_;
    QStringList actions_;
};

class KeyContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KeyContext is only attached")
    QML_ATTACHED(zyv::panel_kit::KeyContextAttached)

public:
    static KeyContextAttached* qmlAttachedProperties(QObject* object) {
        return new KeyContextAttached(object);
    }
};

}  // namespace zyv::panel_kit
