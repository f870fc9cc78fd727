import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The equaliser widget's card: on or off, the shape, the spatial stage and
// the click hint, secondary rows muted.
Column {
    property HoverCard card
    objectName: "eq-tooltip"
    spacing: 4
    Repeater {
        model: card ? card.content.rows : []
        Text {
            objectName: "eq-tooltip-row" + index
            textFormat: Text.PlainText
            width: Math.min(implicitWidth, 264)
            text: modelData.text
            color: modelData.muted ? Theme.textMuted : Theme.text
            font.pixelSize: Theme.fontPx * 0.75
            wrapMode: Text.Wrap
        }
    }
}
