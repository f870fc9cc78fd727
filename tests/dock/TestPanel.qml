import QtQuick

// A test panel: a coloured rectangle named after its panel, with its title.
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
}
