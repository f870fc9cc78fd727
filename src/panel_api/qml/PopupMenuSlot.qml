import QtQuick
import Zyv.PanelApi

// A popup menu made the first time it opens. The slot takes what callers
// give a menu (the model, the point, open and close) and shows what they
// read of it (opened, shown, its frame and rows); most panels' menus never
// open in a session, and the menu, with the popup machinery it needs, loads
// only when one is first asked for. The menu's parent is the slot's.
Item {
    id: slot
    property MenuModel model: null
    // Anchored at the point, only shifted in from the edges (the menu's own).
    property bool kept: false
    readonly property var menu: loader.item
    readonly property bool opened: menu ? menu.opened : false
    readonly property Item contentItem: menu ? menu.contentItem : null
    readonly property Item background: menu ? menu.background : null
    signal dismissed()

    // Takes no room: what it shows is the menu's.
    width: 0
    height: 0
    visible: menu ? menu.visible : false

    function make() {
        if (!loader.item)
            loader.setSource(Qt.resolvedUrl("PopupMenu.qml"),
                             {parent: slot.parent, model: slot.model, x: slot.x, y: slot.y,
                              kept: slot.kept})
        return loader.item
    }
    function open() { make().open() }
    function close() { if (loader.item) loader.item.close() }

    // What callers set goes on to the menu as it is set, as it would on the
    // menu itself (the menu moves itself to stay inside the window).
    onModelChanged: if (menu) menu.model = model
    onXChanged: if (menu) menu.x = x
    onYChanged: if (menu) menu.y = y

    Loader { id: loader }
    Connections {
        target: slot.menu
        function onDismissed() { slot.dismissed() }
    }
}
