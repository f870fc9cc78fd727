#pragma once
// What the fallback frame of a secondary window reads when it draws: whether
// its title bar shows, the title, and the look of the window buttons, from
// the live appearance settings. `FrameLook` in QML. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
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

    // The title of the bar: a left press is remembered and the window's move
    // starts once the pointer has gone a few pixels with the button held; a
    // second press toggles maximized. A move started at the press itself
    // leaves the pointer to the window manager, which then keeps the second
    // press of a double click for itself. Points are in scene coordinates.
    Q_INVOKABLE void titlePressed(QQuickWindow* window, QPointF point) const;
    /// True when this move started the window's move.
    Q_INVOKABLE bool titleMoved(QQuickWindow* window, QPointF point, bool left_held) const;
    Q_INVOKABLE void titleReleased() const;
    Q_INVOKABLE void titleDoublePressed(QQuickWindow* window) const;
};

}  // namespace zyv::panel_api
