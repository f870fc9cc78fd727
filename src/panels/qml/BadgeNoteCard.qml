import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The output chip's card: the headline, then each reason in muted text.
Column {
    property HoverCard card
    objectName: "badge-note"
    spacing: 4
    width: Math.min(implicitWidth, 304)
    Text {
        objectName: "badge-note-headline"
        textFormat: Text.PlainText
        width: Math.min(implicitWidth, 304)
        text: card ? card.content.headline : ""
        color: Theme.text
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }
    Repeater {
        model: card ? card.content.lines : []
        Text {
            objectName: "badge-note-line" + index
            textFormat: Text.PlainText
            width: Math.min(implicitWidth, 304)
            text: modelData
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
            wrapMode: Text.Wrap
        }
    }
}
