#pragma once
// `PressWatcher`: sees every mouse press of its window before the items
// under the pointer do, and eats none; while `active` it reports each press
// in window coordinates. An open inline editor closes on a press outside
// its field this way, and a search field gives up the focus.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace zyv::panel_kit {

class PressWatcher : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit PressWatcher(QQuickItem* parent = nullptr);
    ~PressWatcher() override;

    bool active() const { return active_; }
    void setActive(bool active);

Q_SIGNALS:
    void activeChanged();
    /// A press of `button` (Qt's button bit) at window x, y.
    void pressed(qreal x, qreal y, int button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);

    bool active_ = true;
    QPointer<QQuickWindow> window_;
};

}  // namespace zyv::panel_kit
