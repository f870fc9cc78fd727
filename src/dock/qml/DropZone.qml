import QtQuick
import Zyv.Kit

// Where a dragged tab or a carried panel would land.
Rectangle {
    objectName: "drop-zone"
    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.22)
    border.width: 1
    border.color: Theme.accent
}
