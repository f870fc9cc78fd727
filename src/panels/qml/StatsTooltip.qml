import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The listens card: one line per trailing window, the configured one
// brighter, with the change before the count when the widget shows changes.
ColumnLayout {
    id: view
    property HoverCard card
    readonly property var content: card ? card.content : ({})
    objectName: "stats-tooltip"
    spacing: 4
    Layout.minimumWidth: 134

    Text {
        objectName: "stats-tooltip-title"
        textFormat: Text.PlainText
        text: view.content.title || ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
    }
    Repeater {
        model: view.content.rows || []
        delegate: RowLayout {
            required property var modelData
            required property int index
            objectName: "stats-row-" + index
            spacing: 12
            Layout.fillWidth: true
            Layout.minimumWidth: 134
            Text {
                objectName: "label"
                textFormat: Text.PlainText
                text: modelData.label
                color: modelData.current ? Theme.textBright : Theme.textSecondary
                font.pixelSize: Theme.fontPx * 0.75
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 8
                Text {
                    objectName: "change"
                    textFormat: Text.PlainText
                    visible: modelData.change !== undefined
                    text: modelData.change || ""
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Text {
                    objectName: "count"
                    textFormat: Text.PlainText
                    text: modelData.count
                    color: Theme.text
                    font.pixelSize: Theme.fontPx * 0.75
                }
            }
        }
    }
}
