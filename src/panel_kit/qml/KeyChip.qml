import QtQuick
import Zyv.Kit

// A key name set off in a line of text: small text in the text colour,
// 5 px at the sides, radius 4, a 1 px border, on bg_control.
Rectangle {
    id: chip
    property string text

    objectName: "key-chip"
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 2
    radius: 4
    color: Theme.bgControl
    border.width: 1
    border.color: Theme.border

    Text {
        id: label
        objectName: "key-chip-text"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: chip.text
        color: Theme.text
        font.pixelSize: Theme.fontPx * 0.75
    }
}
