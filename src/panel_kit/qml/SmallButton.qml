import QtQuick
import Zyv.Kit

// An icon and a short label on the control background (settings rows, tool
// windows): padding 2 and 8, radius 6, the 12 px icon 4 px before small
// text. Named by the label, a colon and the icon path. Disabled, it shows at
// half opacity and takes no hover, focus or presses.
FocusControl {
    id: button
    property string label
    property string icon
    property color textColor: Theme.text
    // A switch that is on: lit in the accent, as a selected row is.
    property bool selected: false
    // Fully rounded, the kit's pill button.
    property bool pill: false
    // The footer's main button: on the accent, dimming to 90 % under the pointer.
    property bool primary: false
    property real verticalPadding: 2
    property real horizontalPadding: 8
    property real textSize: Theme.fontPx * 0.75

    objectName: label + ":" + icon
    implicitWidth: content.implicitWidth + 2 * horizontalPadding
    implicitHeight: content.implicitHeight + 2 * verticalPadding
    opacity: dimmed ? 0.5 : primary && hovered ? 0.9 : 1
    ringRadius: pill ? height / 2 : 6

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: button.pill ? height / 2 : 6
        color: button.primary ? Theme.accent
               : button.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
               : !button.dimmed && button.hovered ? Theme.bgControlHover : Theme.bgControl
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 4
        Icon {
            objectName: "button-icon"
            anchors.verticalCenter: parent.verticalCenter
            path: button.icon
            size: 12
            color: button.primary ? Theme.textOnAccent : Theme.text
        }
        Text {
            objectName: "button-label"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            color: button.primary ? Theme.textOnAccent : button.textColor
            font.pixelSize: button.textSize
        }
    }
}
