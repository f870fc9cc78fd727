import QtQuick
import Zyv.Kit

// The small button after a chip: a 12 px icon in text_faint in a box of
// radius 6; a left click runs `clicked`.
Rectangle {
    id: button
    property string icon
    signal clicked()

    objectName: icon
    width: 16
    height: 16
    radius: 6
    color: "transparent"

    Icon {
        anchors.centerIn: parent
        path: button.icon
        size: 12
        color: Theme.textFaint
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
