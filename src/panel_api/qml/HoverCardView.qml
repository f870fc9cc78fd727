import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The hover-card slot: draws a card with the view its type registered, on
// the menu surface, 8 px in on every side and with the medium shadow. The
// card's values are those of its opening time; the element that owns the
// slot makes a new card at the next opening.
Rectangle {
    id: slot
    property HoverCard card
    objectName: "hover-card"
    visible: !!card
    implicitWidth: loader.implicitWidth + 16
    implicitHeight: loader.implicitHeight + 16
    width: implicitWidth
    height: implicitHeight
    radius: 6
    color: Theme.bgMenuRaw
    border.color: Theme.border
    border.width: 1

    // Below the card's own fill, as every hover card's shadow is.
    KitShadow {
        z: -1
        radius: 6
    }

    Loader {
        id: loader
        objectName: "hover-card-view"
        anchors.centerIn: parent
        source: slot.card ? slot.card.view : ""
        onLoaded: item.card = Qt.binding(() => slot.card)
    }
}
