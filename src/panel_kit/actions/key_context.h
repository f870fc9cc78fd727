#pragma once
// `KeyContext`, attached to an item: the key contexts it adds to the focus
// chain (`KeyContext.context: "Workspace MenuNav"`), the actions it handles
// there, the signal through which it receives them and whether typed
// characters reach it before the window's bindings (`typeAhead`).

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace zyv::panel_kit {

class KeyContextAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString context READ context WRITE setContext NOTIFY contextChanged)
    /// The action names this item takes when they reach it.
    Q_PROPERTY(QStringList actions READ actions WRITE setActions NOTIFY actionsChanged)
    /// A list that jumps to what is typed: while it is in the focus chain a
    /// typed character goes to it first, and a key bound to that character
    /// runs only when the list leaves it.
    Q_PROPERTY(bool typeAhead READ typeAhead WRITE setTypeAhead NOTIFY typeAheadChanged)
    /// A modal card or prompt over its window: while it shows, Tab and
    /// Shift+Tab go round the tab stops inside it and never to what lies
    /// behind it.
    Q_PROPERTY(bool modal READ modal WRITE setModal NOTIFY modalChanged)

public:
    using QObject::QObject;

    QString context() const { return context_; }
    void setContext(const QString& context);
    QStringList actions() const { return actions_; }
    void setActions(const QStringList& actions);
    bool typeAhead() const { return type_ahead_; }
    void setTypeAhead(bool on);
    bool modal() const { return modal_; }
    void setModal(bool on);

    /// The context names, split at white space.
    QStringList context_names() const;
    bool handles(const QString& action) const { return actions_.contains(action); }

Q_SIGNALS:
    void contextChanged();
    void actionsChanged();
    void typeAheadChanged();
    void modalChanged();
    /// An action dispatched along the focus chain reached this item.
    void triggered(const QString& action);

private:
    QString context_;
    QStringList actions_;
    bool type_ahead_ = false;
    bool modal_ = false;
};

/// The modal item showing in `window` (the last marked when several do), or
/// null.
QQuickItem* shown_modal(QQuickWindow* window);

/// Moves the keys to the next (or previous) tab stop inside the modal item
/// showing in `window`, round from the last to the first, and into it from
/// wherever they were; false when no modal item shows there.
bool tab_within_modal(QQuickWindow* window, bool forward);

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
