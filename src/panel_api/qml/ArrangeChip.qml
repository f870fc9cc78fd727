import QtQuick
import Zyv.Kit

// The face of one chip: 4 px by 8 px of padding around an optional 14 px
// icon and the label (0.875 rem, one line), radius 6 on bg_control. A hidden
// (dimmed) chip differs only in its colours. Anything else it holds (the
// chip's button) follows the label.
Rectangle {
    id: chip
    property string label
    property string icon
    property bool dimmed: false
    default property alias extra: content.data

    implicitWidth: content.implicitWidth + 16
    implicitHeight: content.implicitHeight + 8
    radius: 6
    color: Theme.bgControl

    Row {
        id: content
        x: 8
        y: 4
        spacing: 4
        Icon {
            visible: chip.icon.length > 0
            anchors.verticalCenter: parent.verticalCenter
            path: chip.icon
            size: 14
            color: chip.dimmed ? Theme.textFaint : Theme.textMuted
        }
        Text {
            objectName: "chip-label"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            wrapMode: Text.NoWrap
            color: chip.dimmed ? Theme.textMuted : Theme.text
            font.pixelSize: Theme.fontPx * 0.875
        }
    }
}
