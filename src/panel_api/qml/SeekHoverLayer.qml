import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// Lies over a time strip: follows the pointer and, while it is over the
// strip, marks the position with the time it stands for.
Item {
    id: layer
    property alias duration: hover.duration
    readonly property SeekHover state: hover
    // How far the layer reaches past each end of the strip it lies over: a
    // pointer there clamps to the strip's ends, so the strip's right edge
    // shows the full duration and not the second before it.
    property real reach: 0

    objectName: "seek-hover"
    anchors.fill: parent
    anchors.leftMargin: -reach
    anchors.rightMargin: -reach

    SeekHover { id: hover }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
        onPositionChanged: (mouse) => hover.pointerMoved(layer.mapToItem(null, mouse.x, 0).x)
        onExited: hover.pointerLeft()
    }
    Item {
        objectName: "seek-hover-marker"
        visible: hover.active
        x: layer.reach + hover.fraction * (layer.width - 2 * layer.reach)
        y: 4
        width: 0
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: text.implicitWidth + 16
            height: text.implicitHeight + 4
            radius: 6
            color: Theme.bgMenuRaw
            border.color: Theme.border
            border.width: 1
            Text {
                id: text
                objectName: "seek-hover-time"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: hover.label
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.875
            }
        }
    }
}
