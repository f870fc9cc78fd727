import QtQuick
import Zyv.Kit

// An icon-only action in lists, headers and menus: 6 px around the icon,
// radius 6, bg_control while hovered; acts on the left button's press. Its
// tip names it.
Item {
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

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 6
        color: area.containsMouse ? Theme.bgControl : "transparent"
    }

    Icon {
        anchors.centerIn: parent
        path: owner.icon
        size: owner.size
        color: owner.color
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onPressed: owner.triggered()
    }

    Tooltip {
        text: owner.tipText
        tipId: owner.tipId
        action: owner.tipAction
        context: owner.tipContext
    }
}
