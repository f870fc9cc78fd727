import QtQuick
import Zyv.Kit

// The trigger of a picker's drop-down: 190 × 22 px, the caption cut with "…"
// and a chevron at the right end, muted while it is a placeholder. The
// caller names it and opens its menu on `pressed`. Disabled, it shows at
// half opacity and takes no presses.
Item {
    id: button
    property string caption
    property bool placeholder: false
    property bool disabled: false
    signal pressed()

    implicitWidth: 190
    implicitHeight: 22
    opacity: disabled ? 0.5 : 1

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 6
        color: !button.disabled && area.containsMouse ? Theme.bgControlHover : Theme.bgControl
    }
    Text {
        objectName: "picker-caption"
        anchors.left: parent.left
        anchors.right: chevron.left
        anchors.leftMargin: 8
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: button.caption
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        color: button.placeholder ? Theme.textMuted : Theme.text
        font.pixelSize: Theme.fontPx * 0.75
    }
    Icon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        path: "icons/chevron-down.svg"
        size: 10
        color: Theme.textMuted
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !button.disabled
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onPressed: button.pressed()
    }
}
