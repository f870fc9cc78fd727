import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The heart of a track row: filled in the accent for a favourite, an
// outline in the faint colour otherwise, which shows only while the row is
// hovered. A press (even while hidden) flips this one track.
Item {
    id: cell
    property var library
    property var trackId: -1
    property bool favourite: false
    property bool rowHovered: false

    objectName: "favourite-cell"
    implicitWidth: 15
    implicitHeight: 15
    opacity: cell.favourite || cell.rowHovered ? 1 : 0
    Icon {
        anchors.centerIn: parent
        path: cell.favourite ? "icons/heart-filled.svg" : "icons/heart.svg"
        size: 15
        color: cell.favourite ? Theme.accent : Theme.textFaint
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onPressed: TrackCells.toggleFavourite(cell.library, cell.trackId, cell.favourite)
    }
}
