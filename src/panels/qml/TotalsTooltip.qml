import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The library totals card: the scope, then six label and value lines.
ColumnLayout {
    id: view
    property HoverCard card
    readonly property var content: card ? card.content : ({})
    objectName: "totals-tooltip"
    spacing: 4
    Layout.minimumWidth: 134

    Text {
        objectName: "totals-title"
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
            objectName: "totals-row-" + index
            spacing: 12
            Layout.fillWidth: true
            Layout.minimumWidth: 134
            Text {
                objectName: "label"
                textFormat: Text.PlainText
                text: modelData.label
                color: Theme.textSecondary
                font.pixelSize: Theme.fontPx * 0.75
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Text {
                objectName: "value"
                textFormat: Text.PlainText
                text: modelData.value
                color: Theme.textSecondary
                font.pixelSize: Theme.fontPx * 0.75
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
