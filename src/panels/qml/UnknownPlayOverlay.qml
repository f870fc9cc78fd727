import QtQuick
import Zyv.Panels

// The finder's popover (the source picker of a row): drawn above the
// window's content at the stored point, kept 8 px inside the window, and
// taking the pointer from what lies below it. Nothing shows until `shown`;
// the using panel puts its view in as the only child.
Item {
    id: overlay
    property point anchorPoint
    property bool shown: false
    default property alias content: holder.data
    objectName: "unknown-play-overlay"
    parent: overlay.Window.window ? overlay.Window.window.contentItem : null
    anchors.fill: parent
    visible: shown
    z: 2000

    // Under the popover only: presses, hovers and wheels stop here.
    MouseArea {
        objectName: "unknown-play-blocker"
        x: holder.x
        y: holder.y
        width: holder.width
        height: holder.height
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Item {
        id: holder
        objectName: "unknown-play-popover"
        readonly property point at: UnknownPlay.place(overlay.anchorPoint,
                                                      Qt.size(width, height),
                                                      Qt.size(overlay.width, overlay.height))
        x: at.x
        y: at.y
        width: childrenRect.width
        height: childrenRect.height
    }
}
