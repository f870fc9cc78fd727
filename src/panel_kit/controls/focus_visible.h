#pragma once
// Whether focus rings show: on from the first keystroke, off at the first
// press of a control, one value for the whole program. `FocusVisible` in
// QML. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>

class QJSEngine;
class QQmlEngine;

namespace zyv::panel_kit {

class FocusVisible : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    /// The process-wide instance (every engine shares it).
    static FocusVisible* instance();
    static FocusVisible* create(QQmlEngine*, QJSEngine*);

    bool shown() const { return shown_; }
    /// Every control calls this on a pointer press, before its action.
    Q_INVOKABLE void hide() { set_shown(false); }
    void set_shown(bool shown);
    /// The key dispatcher says it shows the rings on every key it sees.
    void tell_keys_elsewhere() { keys_told_elsewhere_ = true; }
    bool keys_told_elsewhere() const { return keys_told_elsewhere_; }

Q_SIGNALS:
    void shownChanged();

private:
    FocusVisible() = default;
    bool shown_ = true;  // unset counts as shown
    bool keys_told_elsewhere_ = false;
};

/// Shows focus rings and watches every keystroke of the application to show
/// them again (once; later calls do nothing).
void install_focus_visible();

}  // namespace zyv::panel_kit
