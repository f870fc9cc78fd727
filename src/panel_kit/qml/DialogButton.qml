import QtQuick
import Zyv.Kit

// A text-only button of dialog footers, named by its label: primary on the
// accent (dimming to 90 % under the pointer), plain on bg_control
// (bg_control_hover under the pointer). Padding 4 and 12, radius 6.
// Disabled, it shows at half opacity and takes no hover.
FocusControl {
    id: button
    property string label
    property bool primary: false
    property color textColor: Theme.text

    objectName: label
    implicitWidth: text.implicitWidth + 24
    implicitHeight: text.implicitHeight + 8
    opacity: dimmed ? 0.5 : primary && hovered ? 0.9 : 1

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 6
        color: button.primary ? Theme.accent
                              : !button.dimmed && button.hovered ? Theme.bgControlHover
                                                                   : Theme.bgControl
    }

    Text {
        id: text
        objectName: "button-label"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: button.label
        color: button.primary ? Theme.textOnAccent : button.textColor
        font.pixelSize: Theme.fontPx
    }
}
