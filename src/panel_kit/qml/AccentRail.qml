import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// An indented block marked by a 2 px rail in the accent at a third of its
// alpha, as tall as the content, 8 px before it; 4 px above. The content
// takes the width left (bind it to its parent's width).
Item {
    id: rail
    default property alias content: holder.data

    objectName: "accent-rail"
    implicitWidth: 10 + holder.childrenRect.width
    implicitHeight: 4 + holder.childrenRect.height
    Layout.fillWidth: true

    Rectangle {
        objectName: "accent-rail-bar"
        y: 4
        width: 2
        height: parent.height - 4
        radius: 1
        color: Kit.withAlpha(Theme.accent, 1 / 3)
    }

    Item {
        id: holder
        objectName: "accent-rail-content"
        x: 10
        y: 4
        width: parent.width - 10
        height: childrenRect.height
    }
}
