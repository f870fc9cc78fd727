import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// A bar with a start part and an end part at the far ends, at least 12 px
// apart (a start part too wide for the bar is cut there), over a faint rule (the border colour at half alpha) 4 px below.
Item {
    id: bar
    property alias start: startHolder.data
    property alias end: endHolder.data

    objectName: "header-bar"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 5
    Layout.fillWidth: true

    RowLayout {
        id: row
        width: parent.width
        spacing: 12
        Item {
            id: startHolder
            objectName: "header-start"
            Layout.fillWidth: true
            clip: true
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
        Item {
            id: endHolder
            objectName: "header-end"
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }

    Rectangle {
        objectName: "header-rule"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Kit.withAlpha(Theme.border, 128 / 255)
    }
}
