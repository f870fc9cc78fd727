#pragma once
// `NavArea`: the focusable area of a navigable list or tile wall. It hands
// every keystroke (the key's name, its text and the modifiers) to its
// `handler`, a controller with `bool keyDown(name, text, modifiers)`, and
// accepts input-method events, so that text composed by an input method
// reaches type-ahead as typed text. When it loses the keyboard focus it
// calls the handler's `focusLost()`, where the handler has one.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

namespace zyv::panel_kit {

class NavArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* handler READ handler WRITE setHandler NOTIFY handlerChanged)

public:
    explicit NavArea(QQuickItem* parent = nullptr);

    QObject* handler() const { return handler_; }
    void setHandler(QObject* handler);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    void handlerChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool deliver(const QString& name, const QString& text, int modifiers);

    QPointer<QObject> handler_;
};

}  // namespace zyv::panel_kit
