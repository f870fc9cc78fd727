import QtQuick
import Zyv.Kit

// An icon-only action in lists, headers and menus: 6 px around the icon,
// radius 6, bg_control while hovered; acts on the left button's press, and
// as a tab stop on Enter or Space. Disabled, it shows at half opacity and
// takes nothing. Its tip names it.
FocusControl {
    id: owner
    property string icon
    property color color: Theme.textMuted
    property real size: 16
    property string tipText
    property string tipId: tipText
    property string tipAction
    property string tipContext
    signal triggered()

    implicitWidth: size + 12
    implicitHeight: size + 12
    opacity: dimmed ? 0.5 : 1
    onActivated: owner.triggered()

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 6
        color: owner.hovered && !owner.dimmed ? Theme.bgControl : "transparent"
    }

    Icon {
        anchors.centerIn: parent
        path: owner.icon
        size: owner.size
        color: owner.color
    }

    Tooltip {
        text: owner.tipText
        tipId: owner.tipId
        action: owner.tipAction
        context: owner.tipContext
    }
}
