import QtQuick
import Zyv.Kit

// A test panel: a coloured rectangle named after its panel, with its title,
// an undrawn corner element that opens a menu of its own on a right press
// (it counts them) and one in the other corner that keeps Alt drags. A panel titled "list…" holds a long list with the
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

    // An element that takes an Alt drag for itself (it counts the moves it sees).
    MouseArea {
        objectName: "own-alt-drag-area"
        property bool keepsAltDrag: true
        property int moves: 0
        x: view.width - 20
        width: 20
        height: 20
        onPositionChanged: moves += 1
    }
    // Over it, a watch that sees its presses first and lets them through, as
    // a panel's watch of every press does.
    MouseArea {
        x: view.width - 20
        width: 20
        height: 20
        z: 1
        onPressed: (mouse) => { mouse.accepted = false }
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
