import QtQuick
import Zyv.Kit
import Zyv.Dock

// A tile's border, drag bar and resize handles, over its tab group. The
// dock takes the presses; this draws and shows the cursors.
Item {
    id: tile
    property real barHeight: 30
    property bool handles: true
    objectName: "tile"

    Rectangle {
        objectName: "drag-bar"
        width: parent.width
        height: tile.barHeight
        radius: 4
        color: Theme.bgHeader
        HoverHandler { cursorShape: Qt.SizeAllCursor }
        Rectangle {
            anchors.centerIn: parent
            width: 28
            height: 4
            radius: 2
            color: Theme.textFaint
        }
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: 4
        border.width: 1
        border.color: Theme.border
    }
    Item {
        objectName: "left-resize-handle"
        visible: tile.handles
        x: -4; width: 5; height: parent.height
        HoverHandler { cursorShape: Qt.SizeHorCursor }
    }
    Item {
        objectName: "right-resize-handle"
        visible: tile.handles
        x: parent.width - 1; width: 5; height: parent.height
        HoverHandler { cursorShape: Qt.SizeHorCursor }
    }
    Item {
        objectName: "top-resize-handle"
        visible: tile.handles
        y: -4; height: 5; width: parent.width
        HoverHandler { cursorShape: Qt.SizeVerCursor }
    }
    Item {
        objectName: "bottom-resize-handle"
        visible: tile.handles
        y: parent.height - 1; height: 5; width: parent.width
        HoverHandler { cursorShape: Qt.SizeVerCursor }
    }
    Item {
        objectName: "corner-resize-handle"
        visible: tile.handles
        width: 0.75 * DockStyle.rem
        height: width
        x: parent.width + 4 - width
        y: parent.height + 4 - height
        HoverHandler { cursorShape: Qt.SizeFDiagCursor }
        Icon {
            anchors.fill: parent
            path: "icons/resize-corner.svg"
            size: parent.width
            color: Theme.textMuted
            opacity: 0.5
        }
    }
}
