import QtQuick
import Zyv.Kit

// The same wall of plain tiles in the same colours, without emblems.
Window {
    id: win
    width: 1280
    height: 720
    color: "#101010"
    readonly property var layout: Elements.gridLayout(width - 24, 150, 12)
    property alias contentY: wall.contentY
    readonly property alias contentHeight: wall.contentHeight

    GridView {
        id: wall
        objectName: "wall"
        x: 12
        y: 12
        width: win.layout.columns * cellWidth
        height: win.height - 12
        interactive: false
        cacheBuffer: 0
        cellWidth: win.layout.tileWidth + 12
        cellHeight: cellWidth
        model: 20000
        delegate: Rectangle {
            width: win.layout.tileWidth
            height: width
            radius: 6
            color: Elements.nameColor("Genre " + index, false)
        }
    }
}
