import QtQuick
import Zyv.Kit

// Whether an element's hover card may show: while the pointer rests on the
// element, no menu is open and the card was not dismissed since the pointer
// came. A right press on a widget opens the panel's menu with the pointer
// still on the widget; a card standing beside that menu would cover it. A
// widget whose press opens something in its own window (the queue) dismisses
// the card, which would cover that too, until the pointer leaves and comes
// back.
QtObject {
    property bool hovered: false
    property bool dismissed: false
    readonly property bool allowed: hovered && !dismissed && !OpenMenus.any
    onHoveredChanged: if (!hovered) dismissed = false
    function dismiss() { dismissed = true }
}
