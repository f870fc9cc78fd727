import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// One tile of the health window: icon and value, title, description,
// caption and, while its measurement runs with a known total, a thin bar;
// its buttons sit at the bottom of the card. Named by the tile's title id.
Rectangle {
    id: card
    required property var modelData
    readonly property var tile: modelData
    // The tallest tile of the row, so a row's cards line up.
    property real rowHeight: 0
    signal pressed(int button)

    objectName: tile.titleId
    implicitHeight: content.implicitHeight + 16
                    + (buttons.visible ? buttons.implicitHeight + 4 : 0)
    height: Math.max(implicitHeight, rowHeight)
    radius: 6
    color: Theme.bgControl
    border.width: 1
    border.color: Theme.border

    Column {
        id: content
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 2

        Row {
            spacing: 4
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                path: card.tile.icon
                size: 14
                color: Theme.textMuted
            }
            Text {
                objectName: "health-tile-value"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: card.tile.value
                color: Theme.textBright
                font.pixelSize: Theme.fontPx * 1.25
                font.weight: 600
            }
        }
        Text {
            objectName: "health-tile-title"
            textFormat: Text.PlainText
            width: parent.width
            elide: Text.ElideRight
            text: card.tile.title
            color: Theme.textBright
            font.pixelSize: Theme.fontPx * 0.75
        }
        Text {
            objectName: "health-tile-description"
            textFormat: Text.PlainText
            width: Math.min(parent.width, 420)
            wrapMode: Text.Wrap
            text: card.tile.description
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
        Text {
            objectName: "health-tile-caption"
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.Wrap
            text: card.tile.caption
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx * 0.75
        }
        Item {
            visible: card.tile.hasProgress
            width: parent.width
            height: 7
            Rectangle {
                objectName: "health-tile-progress"
                y: 4
                width: parent.width
                height: 3
                color: Theme.bgControlActive
                Rectangle {
                    height: parent.height
                    width: parent.width * card.tile.progress
                    color: Theme.accent
                }
            }
        }
    }

    Row {
        id: buttons
        x: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        spacing: 4
        visible: card.tile.buttons.length > 0

        Repeater {
            // Kept through a new figure, so the button the keys are on keeps them.
            model: SteadyRows { rows: card.tile.buttons }
            delegate: Item {
                id: slot
                required property var modelData
                required property int index
                readonly property bool running: modelData.kind === "running"
                width: running ? runningText.implicitWidth : button.implicitWidth
                height: running ? runningText.implicitHeight : button.implicitHeight

                SmallButton {
                    id: button
                    objectName: slot.modelData.id.length > 0
                                ? slot.modelData.id
                                : slot.modelData.label + ":" + slot.modelData.icon
                    visible: !slot.running
                    label: slot.modelData.label
                    icon: slot.modelData.icon
                    onActivated: card.pressed(slot.index)
                }
                Text {
                    id: runningText
                    objectName: "health-running"
                    textFormat: Text.PlainText
                    visible: slot.running
                    anchors.verticalCenter: parent.verticalCenter
                    text: slot.modelData.label
                    color: Theme.accent
                    font.pixelSize: Theme.fontPx * 0.75
                }
            }
        }
    }
}
