import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// One line of the preset grid: folder tiles with their count and preset
// tiles with their thumbnail, name and star. The thumbnail comes from the
// browser's own image cache, cut to the box's rounded corners; the active
// tile's accent frame is drawn over it, so the picture never covers it.
Item {
    id: line
    required property int index
    required property var cells
    property PresetBrowser browser
    // What a column past the last cell reads.
    readonly property var blank: ({kind: "", name: "", path: "", count: 0, position: -1,
                                   selected: false, active: false, favorite: false,
                                   thumb: "none", url: "", message: ""})

    objectName: "milkdrop-grid-row-" + index

    Row {
        spacing: 8
        // One tile per column, kept while the line is reused for other
        // cells: only their values change as the grid scrolls.
        Repeater {
            model: line.browser ? line.browser.columns : 0
            Rectangle {
                id: tile
                required property int index
                readonly property var modelData: index < line.cells.length ? line.cells[index] : line.blank
                readonly property bool folder: modelData.kind === "folder"
                readonly property bool active: !folder && modelData.active
                visible: index < line.cells.length
                objectName: visible ? (folder ? "milkdrop-cell-folder:" : "milkdrop-cell:") + modelData.path
                                    : "milkdrop-cell-empty"
                width: line.browser.tileWidth
                height: line.browser.tileHeight
                radius: 6
                color: active ? Theme.bgControl : modelData.selected ? Theme.bgMenuHover : "transparent"

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    cursorShape: tile.folder ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: (mouse) => {
                        if (mouse.button === Qt.RightButton) {
                            line.browser.setContextTarget(tile.folder, tile.modelData.path)
                        } else if (tile.folder) {
                            line.browser.openFolder(tile.modelData.path)
                        } else {
                            line.browser.pickPreset(tile.modelData.path)
                        }
                    }
                }
                Column {
                    anchors.fill: parent
                    anchors.margins: 4
                    spacing: 4

                    Rectangle {
                        objectName: "milkdrop-thumb-" + tile.modelData.position
                        width: parent.width
                        height: line.browser.thumbHeight
                        radius: 6
                        clip: true
                        color: Theme.bgControl

                        Icon {
                            visible: tile.folder
                            anchors.centerIn: parent
                            path: visible ? "icons/folder.svg" : ""
                            size: 20
                            color: Theme.textFaint
                        }
                        PresetThumbImage {
                            objectName: "milkdrop-thumb-image"
                            anchors.fill: parent
                            visible: !tile.folder && tile.modelData.thumb === "ready"
                            source: visible ? tile.modelData.url : ""
                            radius: 6
                        }
                        Loader {
                            active: !tile.folder && tile.modelData.thumb === "failed"
                            anchors.centerIn: parent
                            sourceComponent: Item {
                                width: 16
                                height: 16
                                Icon {
                                    objectName: "milkdrop-thumb-failed"
                                    anchors.centerIn: parent
                                    path: "icons/triangle-alert.svg"
                                    size: 16
                                    color: Theme.textFaint
                                }
                                Tooltip {
                                    text: tile.modelData.message || ""
                                    tipId: "milkdrop-thumb-failed-tip"
                                }
                            }
                        }
                        Rectangle {
                            objectName: "milkdrop-thumb-frame"
                            anchors.fill: parent
                            visible: tile.active
                            radius: 6
                            color: "transparent"
                            border.width: 1
                            border.color: Theme.accent
                        }
                    }
                    Item {
                        width: parent.width
                        height: 18
                        Text {
                            objectName: "cell-name"
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: parent.left
                            anchors.right: tile.folder ? folderCount.left : star.left
                            anchors.rightMargin: 4
                            text: tile.modelData.name
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: tile.active ? Theme.text : Theme.textFaint
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        Text {
                            id: folderCount
                            textFormat: Text.PlainText
                            visible: tile.folder
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: parent.right
                            text: tile.folder ? tile.modelData.count : ""
                            color: Theme.textFaint
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        PresetStar {
                            id: star
                            visible: !tile.folder
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: parent.right
                            browser: line.browser
                            path: tile.modelData.path
                            favorite: !tile.folder && tile.modelData.favorite
                        }
                    }
                }
            }
        }
    }
}
