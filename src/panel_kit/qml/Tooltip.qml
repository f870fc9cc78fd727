import QtQuick
import Zyv.Kit

// Placed inside an element: gives the element the tip's id and shows the tip
// while the pointer rests on it, with the key bound to `action` when given.
// While a menu is open only the tips of its own entries show: the tip of
// the button that opened it would cover its first entries.
Item {
    id: tip
    property string text
    property string tipId: text
    property string action
    property string context
    property bool inMenu: false
    // A card for a long note: at most this wide, its text wrapping (0: one
    // line as long as the text, as far as the window has room), and its
    // padding.
    property real maxWidth: 0
    property real cardPadding: 6
    readonly property string binding: action.length > 0 ? Actions.bindingText(action, context) : ""
    readonly property bool shown: view.item ? view.item.visible : false
    readonly property bool hovered: hover.hovered

    // Takes no room and no pointer events: the hover is watched on the
    // element itself, so the element's own handlers still see the pointer.
    width: 0
    height: 0

    function applyId() {
        if (parent && tipId.length > 0)
            parent.objectName = tipId
    }
    onTipIdChanged: applyId()
    onParentChanged: applyId()
    Component.onCompleted: applyId()

    HoverHandler {
        id: hover
        parent: tip.parent
        onHoveredChanged: {
            if (hovered && !view.item)
                view.setSource(Qt.resolvedUrl("TooltipCard.qml"), {tip: tip})
        }
    }

    // The card is made the first time the pointer rests on the element:
    // most tips are never shown, and a popup costs more than its element
    // (the first also loads the popup machinery).
    Loader { id: view }
}
