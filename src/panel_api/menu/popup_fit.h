#pragma once
// `PopupFit` in QML: the popup menu places itself inside its window
// (Kit.menuPlace) from the point its caller asked for. The caller's x and y
// stay that point, bindings included, while the menu stands where it fits;
// and Qt's own fitting, which would first shrink the menu to the room left
// below and beside that point, is turned off. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QQuickItem>

namespace zyv::panel_api {

class PopupFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The popup keeps its own size wherever it stands, and a move asked
    /// while Qt stands it (from its x or y change) is carried out.
    Q_INVOKABLE void keepSize(QObject* popup) const;
    /// The point of its parent the popup was last asked to stand at.
    Q_INVOKABLE QPointF requested(QObject* popup) const;
    /// Stands the popup at (x, y) of its parent without writing its x and y
    /// properties, so the bindings the caller gave them stay.
    Q_INVOKABLE void moveTo(QObject* popup, qreal x, qreal y) const;
    /// Moves the layer the popups of `holder`'s window stand in (menus,
    /// drop-downs, Qt's own dialogs) into `holder`, which covers the whole
    /// window: a window's screen shader then draws over them too.
    Q_INVOKABLE void holdPopups(QQuickItem* holder) const;
    /// Where the pointer was last seen over `item`'s window, in the window's
    /// coordinates; both NaN when the window has not seen it.
    Q_INVOKABLE QPointF pointerAt(QQuickItem* item) const;
};

}  // namespace zyv::panel_api
