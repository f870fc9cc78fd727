import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The hover card of a small panel's element: placed inside the element, it
// asks `make(owner)` for a card once the pointer has rested on the element
// and shows it below; a new card at each opening, none when `make` gives
// none.
Item {
    id: root
    property var make
    /// The drawing the card is placed under, as a small widget's card is;
    /// none places it at the element's lower left.
    property Item below: null
    readonly property var popup: popupLoader.item
    readonly property bool shown: popup ? popup.visible : false
    width: 0
    height: 0

    function openNow() {
        if (!popupLoader.item)
            popupLoader.setSource(Qt.resolvedUrl("HoverCardPopup.qml"),
                                  {parent: root.parent, host: root, place: place})
        const card = root.make ? root.make(popup) : null
        if (!card)
            return
        popup.slot.card = card
        popup.open()
    }

    WidgetCardPlace {
        id: place
        drawing: root.below
        layer: root.below && root.below.Window.window ? root.below.Window.window.contentItem : null
        cardWidth: root.popup ? root.popup.width : 0
        cardHeight: root.popup ? root.popup.height : 0
        shown: root.shown
    }
    HoverHandler {
        id: hover
        parent: root.parent
    }
    CardGate {
        id: gate
        hovered: hover.hovered
        onAllowedChanged: if (!allowed && root.popup) root.popup.close()
    }
    Timer {
        interval: 400
        running: gate.allowed && !root.shown
        onTriggered: root.openNow()
    }
    // The popup is made the first time a card opens: most elements' cards
    // never do, and the popup machinery loads with the first.
    Loader { id: popupLoader }
}
