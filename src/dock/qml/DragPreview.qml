import QtQuick
import Zyv.Kit
import Zyv.Dock

// What follows the pointer while a tab is dragged or a panel carried.
Rectangle {
    id: preview
    property string title
    objectName: "drag-panel"
    width: label.implicitWidth + 1.5 * DockStyle.rem
    height: label.implicitHeight + 0.5 * DockStyle.rem
    radius: 6
    color: Theme.bgElevated
    border.width: 1
    border.color: Theme.border

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: preview.title
        color: Theme.text
        font.pixelSize: Theme.fontPx
    }
}
