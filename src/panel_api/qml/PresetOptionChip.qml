import QtQuick
import Zyv.Kit

// A switch of the preset browser's control row: a check box and its label
// in small text; a left press asks for the other state.
Item {
    id: chip
    property string label
    property bool checked: false
    signal toggled(bool value)

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight

    Row {
        id: content
        spacing: 4
        CheckBoxMark {
            anchors.verticalCenter: parent.verticalCenter
            ticked: chip.checked
        }
        Text {
            objectName: "option-chip-label"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx * 0.75
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onPressed: chip.toggled(!chip.checked)
    }
}
