import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// A check box and its label; a click flips it.
Row {
    id: sw
    property bool ticked: false
    property string label
    signal flipped()
    spacing: 4
    CheckBoxMark { ticked: sw.ticked; anchors.verticalCenter: parent.verticalCenter }
    Text {
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        text: sw.label
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: sw.flipped() }
}
