import QtQuick
import Zyv.Kit

// The small heading above the shown rows and above the hidden pool.
Text {
    color: Theme.textFaint
    font.pixelSize: Theme.fontPx * 0.75
}
