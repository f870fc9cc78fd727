import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// A check box and its label: a tab stop that a click, Space or Enter flips.
FocusControl {
    id: sw
    property bool ticked: false
    property string label
    signal flipped()
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    onActivated: sw.flipped()
    Row {
        id: row
        spacing: 4
        CheckBoxMark { ticked: sw.ticked; anchors.verticalCenter: parent.verticalCenter }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: sw.label
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
    }
}
