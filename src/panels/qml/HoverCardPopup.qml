import QtQuick
import QtQuick.Templates as T
import Zyv.Kit
import Zyv.PanelApi

// The popup a PanelHoverCard shows its card in: below the element, or at the
// spot its place gives under a drawing, kept inside the window.
KitPopup {
    id: popup
    property Item host
    property WidgetCardPlace place
    readonly property alias slot: slot

    objectName: "hover-card-popup"
    x: host.below ? spot.x : 0
    y: host.below ? spot.y : host.parent ? host.parent.height + 4 : 0
    readonly property point spot: host.below && host.parent
        ? host.parent.mapFromItem(place.layer, place.spot.x, place.spot.y) : Qt.point(0, 0)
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
