import QtQuick
import Zyv.Kit

// Over the whole window while a panel is carried: the band where a release
// makes a new row, or a border while the pointer is outside the window.
Item {
    id: overlay
    property bool outside: false
    property bool bandShown: false
    property real bandX: 0
    property real bandY: 0
    property real bandWidth: 0
    property real bandHeight: 0
    objectName: "middle-drag-overlay"

    Rectangle {
        objectName: "middle-drag-band"
        visible: overlay.bandShown && !overlay.outside
        x: overlay.bandX
        y: overlay.bandY
        width: overlay.bandWidth
        height: overlay.bandHeight
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.2)
    }
    Rectangle {
        objectName: "middle-drag-border"
        visible: overlay.outside
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
    }
}
