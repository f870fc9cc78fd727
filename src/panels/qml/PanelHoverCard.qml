import QtQuick
import QtQuick.Templates as T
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

    WidgetCardPlace {
        id: place
        drawing: root.below
        layer: root.below && root.below.Window.window ? root.below.Window.window.contentItem : null
        cardWidth: popup.width
        cardHeight: popup.height
        shown: popup.visible
    }
    HoverHandler {
        id: hover
        parent: root.parent
    }
    CardGate {
        id: gate
        hovered: hover.hovered
        onAllowedChanged: if (!allowed) popup.close()
    }
    Timer {
        interval: 400
        running: gate.allowed && !popup.visible
        onTriggered: root.openNow()
    }
    KitPopup {
        id: popup
        objectName: "hover-card-popup"
        parent: root.parent
        x: root.below ? spot.x : 0
        y: root.below ? spot.y : root.parent ? root.parent.height + 4 : 0
        readonly property point spot: root.below && root.parent
            ? root.parent.mapFromItem(place.layer, place.spot.x, place.spot.y) : Qt.point(0, 0)
        padding: 0
        // Kept inside the window, as the panels' own popups are.
        margins: 8
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        onClosed: slot.card = null
        // The slot draws the card's frame and shadow itself.
        background: Item {}
        contentItem: HoverCardView {
            id: slot
        }
    }
}
