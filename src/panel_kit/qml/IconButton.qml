import QtQuick
import Zyv.Kit

// A square button showing one icon: 4 px around a 14 px icon (`iconSize`
// sets another), radius 6; no
// background (bg_control when filled) until hovered, then bg_control
// (bg_control_hover when filled). `active` (a mode it switches on) keeps
// the bg_control_active background. Disabled, it shows at half opacity.
FocusControl {
    id: button
    property string icon
    property bool filled: false
    property bool active: false
    property real iconSize: 14

    objectName: icon
    implicitWidth: iconSize + 8
    implicitHeight: iconSize + 8
    opacity: dimmed ? 0.5 : 1

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 6
        color: button.active ? Theme.bgControlActive
               : !button.dimmed && button.hovered
               ? (button.filled ? Theme.bgControlHover : Theme.bgControl)
               : (button.filled ? Theme.bgControl : "transparent")
    }

    Icon {
        anchors.centerIn: parent
        path: button.icon
        size: button.iconSize
        color: Theme.text
    }
}
