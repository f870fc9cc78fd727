#pragma once
// What the fallback frame of a secondary window reads when it draws: whether
// its title bar shows, the title, and the look of the window buttons, from
// the live appearance settings. `FrameLook` in QML. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QQuickWindow;

namespace zyv::panel_api {

/// The bar is left out when child windows go bare and their title bar is off.
bool titlebar_suppressed(bool bare_child_windows, bool child_titlebar);
/// The bar shows on a window the program decorates itself, unless suppressed.
bool titlebar_shown(bool suppressed, bool client_decorated);

class FrameLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE bool titlebarShown(QQuickWindow* window) const;
    /// The title recorded for the window, "zyv" when none is.
    Q_INVOKABLE QString titleText(QQuickWindow* window) const;
    /// "left" or "right": the end of the bar that holds the buttons.
    Q_INVOKABLE QString chromeSide() const;
    /// "icons" or "traffic".
    Q_INVOKABLE QString chromeStyle() const;
    Q_INVOKABLE void toggleMaximized(QQuickWindow* window) const;
    Q_INVOKABLE void startMove(QQuickWindow* window) const;
};

}  // namespace zyv::panel_api
