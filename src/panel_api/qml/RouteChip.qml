import QtQuick
import Zyv.Kit

// A choice of the route body's signal row: 8 by 4 px of padding, radius 6;
// the selected one in the accent.
Rectangle {
    id: chip
    property string text
    property bool selected: false
    signal clicked()

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 8
    width: implicitWidth
    height: implicitHeight
    radius: 6
    color: selected ? Theme.accent : area.containsMouse ? Theme.bgControlHover : Theme.bgControl

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: chip.text
        color: chip.selected ? Theme.textOnAccent : Theme.text
        font.pixelSize: Theme.fontPx * 0.75
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onPressed: chip.clicked()
    }
}
