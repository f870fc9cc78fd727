import QtQuick
import Zyv.Kit

// Whether an element's hover card may show: while the pointer rests on the
// element and no menu is open. A right press on a widget opens the panel's
// menu with the pointer still on the widget; a card standing beside that
// menu would cover it.
QtObject {
    property bool hovered: false
    readonly property bool allowed: hovered && !OpenMenus.any
}
