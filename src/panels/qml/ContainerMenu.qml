import QtQuick
import Zyv.PanelApi
import Zyv.Panels

// The one popup a container shows: its own menu, a child menu or an
// add-panel menu, opened at the point the container was given.
PopupMenuSlot {
    id: popup
    property var menus
    property Item view
    objectName: "container-menu"
    model: menus ? menus.model : null
    x: menus && view ? view.mapFromItem(null, menus.point.x, menus.point.y).x : 0
    y: menus && view ? view.mapFromItem(null, menus.point.x, menus.point.y).y : 0
    onModelChanged: model ? open() : close()
    onDismissed: if (menus && menus.model !== null) menus.close()
}
