#pragma once
// `TabFirst`: offers Tab and Shift+Tab, pressed while the keys are inside its
// parent item, to the key handlers of its `target` before the item that
// holds the keys. Qt moves the focus on from the first tab stop a Tab meets,
// so a panel that acts on Tab (an overlay that Tab toggles) would never hear
// it from a child that is a stop: a list, a control, a child panel's frame.
// The target's own controls outside the parent keep Tab for walking them, and
// so does a text field (it may take Tab, as a completion does). Nested
// targets are offered the key innermost first; what one takes goes no
// further. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace zyv::panel_kit {

class TabFirst : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE set_target NOTIFY targetChanged)

public:
    explicit TabFirst(QQuickItem* parent = nullptr);
    ~TabFirst() override;

    QQuickItem* target() const { return target_; }
    void set_target(QQuickItem* target);

Q_SIGNALS:
    void targetChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);

    QPointer<QQuickItem> target_;
    QPointer<QQuickWindow> window_;
};

}  // namespace zyv::panel_kit
