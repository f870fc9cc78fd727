import QtQuick
import Zyv.Kit

// The small heading above the shown rows and above the hidden pool.
Text {
    textFormat: Text.PlainText
    color: Theme.textFaint
    font.pixelSize: Theme.fontPx * 0.75
}
