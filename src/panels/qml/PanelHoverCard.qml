import QtQuick
import QtQuick.Controls
import Zyv.Kit
import Zyv.PanelApi

// The hover card of a small panel's element: placed inside the element, it
// asks `make(owner)` for a card once the pointer has rested on the element
// and shows it below, with the medium shadow; a new card at each opening,
// none when `make` gives none.
Item {
    id: root
    property var make
    readonly property bool shown: popup.visible
    width: 0
    height: 0

    function openNow() {
        const card = root.make ? root.make(popup) : null
        if (!card)
            return
        slot.card = card
        popup.open()
    }

    HoverHandler {
        id: hover
        parent: root.parent
        onHoveredChanged: if (!hovered) popup.close()
    }
    Timer {
        interval: 400
        running: hover.hovered && !popup.visible
        onTriggered: root.openNow()
    }
    Popup {
        id: popup
        objectName: "hover-card-popup"
        parent: root.parent
        x: 0
        y: root.parent ? root.parent.height + 4 : 0
        padding: 0
        // Kept inside the window, as the panels' own popups are.
        margins: 8
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onClosed: slot.card = null
        background: Item {
            KitShadow {
                radius: 6
            }
        }
        contentItem: HoverCardView {
            id: slot
        }
    }
}
