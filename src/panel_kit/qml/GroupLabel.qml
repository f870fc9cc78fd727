import QtQuick
import Zyv.Kit

// The caption above a group of rows: small muted text, 8 px below what
// comes before.
Text {
    objectName: "group-label"
    textFormat: Text.PlainText
    topPadding: 8
    color: Theme.textMuted
    font.pixelSize: Theme.fontPx * 0.75
}
