#pragma once
// Whether a menu is open anywhere in the program: tooltips stand aside
// while one is, so a tip shown by the button that opened a menu does not
// cover its first entries. `OpenMenus` in QML. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <vector>

class QJSEngine;
class QQmlEngine;

namespace zyv::panel_kit {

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

Q_SIGNALS:
    void anyChanged();

private:
    OpenMenus() = default;
    void drop(QObject* menu);
    std::vector<QObject*> open_;
};

}  // namespace zyv::panel_kit
