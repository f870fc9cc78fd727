import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The health widget's hover card: how many tracks miss each of the five
// tags; the counted tags stand out, the others are faint.
Column {
    id: root
    property var card
    readonly property var content: card ? card.content : ({})
    objectName: "health-tooltip-view"
    spacing: 4
    width: Math.max(150, implicitWidth)

    Text {
        objectName: "health-tooltip-heading"
        textFormat: Text.PlainText
        text: root.content.heading || ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
    }
    Repeater {
        model: root.content.rows || []
        delegate: RowLayout {
            required property var modelData
            required property int index
            objectName: "health-tooltip-row-" + index
            width: Math.max(150, implicitWidth)
            spacing: 12
            Text {
                objectName: "label"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: modelData.label
                color: modelData.counted ? Theme.textBright : Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.75
            }
            Text {
                objectName: "missing"
                textFormat: Text.PlainText
                text: modelData.missing
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.75
            }
        }
    }
}
