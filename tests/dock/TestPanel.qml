import QtQuick
import Zyv.Kit

// A test panel: a coloured rectangle named after its panel, with its title,
// and an undrawn corner element that opens a menu of its own on a right
// press (it counts them). A panel titled "list…" holds a long list with the
// kit's scroll bar, a tab stop.
Rectangle {
    id: view
    property var panel
    readonly property string title: panel ? panel.title : ""
    objectName: "test-panel:" + title
    color: Qt.hsla((title.length * 0.17 + title.charCodeAt(0) * 0.07) % 1, 0.45, 0.42, 1)

    Text {
        anchors.centerIn: parent
        text: view.title
        color: "white"
        font.pixelSize: 14
    }

    Item {
        objectName: "context-menu"
        width: 20
        height: 20
        MouseArea {
            objectName: "own-menu-area"
            property int rightPresses: 0
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onPressed: rightPresses += 1
        }
    }

    Flickable {
        id: list
        objectName: "test-list"
        visible: view.title.startsWith("list")
        // A list takes the keys, as the panels' lists do.
        activeFocusOnTab: true
        anchors.fill: parent
        contentHeight: 2000
    }
    KitScrollBar { objectName: "test-list-bar"; flickable: list }
}
