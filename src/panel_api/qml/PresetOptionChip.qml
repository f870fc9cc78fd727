import QtQuick
import Zyv.Kit

// A switch of the preset browser's control row: a check box and its label
// in small text; a left press, or Enter or Space with the focus on it, asks
// for the other state. A tab stop with the kit's focus ring, so the row's
// switches are reached without a pointer.
FocusControl {
    id: chip
    property string label
    property bool checked: false
    signal toggled(bool value)

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight
    ringRadius: 4
    onActivated: chip.toggled(!chip.checked)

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
}
