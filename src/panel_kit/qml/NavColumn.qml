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

    ColumnLayout {
        id: list
        anchors.fill: parent
        anchors.margins: 8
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
