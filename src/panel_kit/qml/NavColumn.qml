import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The navigation column of a settings window: 160 px wide, padding 8, rows
// 4 apart from the top, on bg_panel with a 1 px rule on its right side. It
// holds the rows or a NavList of them.
Rectangle {
    id: column
    default property alias rows: list.data

    implicitWidth: 160
    implicitHeight: list.implicitHeight + 16
    Layout.preferredWidth: 160
    Layout.minimumWidth: 160
    Layout.maximumWidth: 160
    Layout.fillHeight: true
    color: Theme.bgPanel

    // Rows stay at the top; a NavList among them takes the height left.
    readonly property bool hasList: {
        for (let i = 0; i < list.children.length; ++i)
            if (list.children[i].fillsColumn === true) return true
        return false
    }

    ColumnLayout {
        id: list
        x: 8
        y: 8
        width: parent.width - 16
        height: column.hasList ? parent.height - 16 : implicitHeight
        spacing: 4
    }

    Rectangle {
        objectName: "nav-column-rule"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: 1
        color: Theme.border
    }
}
