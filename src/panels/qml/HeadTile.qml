import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The art tile of a library header block, from the panel's tile value: its
// `kind` says what shows. "cover": one picture over the whole square (the
// placeholder while it is missing); "mosaic": four cells in a 2 × 2 mosaic,
// each rounded at its outer corner only, a missing cover a plain cell;
// "card": the genre's colours with its emblem; "placeholder": the note.
// A tinted face lays the genre's colour over the covers. The genre's
// colours are worked out here from its name in the theme in force, so a
// theme switch recolours the tile at once.
Item {
    id: root
    property var tile: null
    readonly property string kind: root.tile && root.tile.kind ? root.tile.kind : "placeholder"
    readonly property var images: root.tile && root.tile.images ? root.tile.images : []
    readonly property real radius: root.tile ? root.tile.radius : 0
    readonly property bool grey: !!root.tile && root.tile.grey === true

    Rectangle {
        id: square
        anchors.fill: parent
        radius: root.radius
        color: root.kind === "cover" || root.kind === "placeholder" ? Theme.bgControl : "transparent"

        ThumbView {
            id: cover
            objectName: "head-tile-image"
            anchors.fill: parent
            visible: root.kind === "cover"
            // A list being replaced may be shorter for a moment: the view
            // takes the undefined it then reads as no picture.
            image: root.images[0]
            grey: root.grey
            radius: root.radius
        }
        Item {
            id: mosaic
            objectName: "head-tile-mosaic"
            anchors.fill: parent
            visible: root.kind === "mosaic"
            Repeater {
                model: 4
                Item {
                    id: cell
                    required property int index
                    // 1 top left, 2 top right, 8 bottom left, 4 bottom right.
                    readonly property int corner: [1, 2, 8, 4][index]
                    objectName: "head-tile-cell-" + index
                    x: (index % 2) * mosaic.width / 2
                    y: Math.floor(index / 2) * mosaic.height / 2
                    width: mosaic.width / 2
                    height: mosaic.height / 2
                    KitRect {
                        anchors.fill: parent
                        visible: cellImage.empty
                        color: Theme.bgElevated
                        topLeftRadius: cell.corner === 1 ? root.radius : 0
                        topRightRadius: cell.corner === 2 ? root.radius : 0
                        bottomRightRadius: cell.corner === 4 ? root.radius : 0
                        bottomLeftRadius: cell.corner === 8 ? root.radius : 0
                    }
                    ThumbView {
                        id: cellImage
                        anchors.fill: parent
                        image: root.images[cell.index]
                        grey: root.grey
                        radius: root.radius
                        corners: cell.corner
                    }
                }
            }
        }
        Rectangle {
            objectName: "head-tile-tint"
            anchors.fill: parent
            visible: !!root.tile && root.tile.tint === true
                     && (root.kind === "cover" || root.kind === "mosaic")
            radius: root.radius
            readonly property color hue: visible ? Elements.nameColor(root.tile.name || "", Theme.light)
                                                 : "transparent"
            color: visible ? Qt.rgba(hue.r, hue.g, hue.b, root.tile.tintAlpha) : "transparent"
        }
        NameTile {
            objectName: "head-tile-card"
            anchors.fill: parent
            visible: root.kind === "card"
            name: visible ? (root.tile.name || "") : ""
            second: visible && root.tile.gradient === true
                    ? Elements.nameCompanion(root.tile.name || "", Theme.light) : "transparent"
            angle: visible ? (root.tile.angle || 0) : 0
            radius: root.radius
        }
        Icon {
            objectName: "head-tile-placeholder"
            anchors.centerIn: parent
            visible: root.kind === "placeholder" || (root.kind === "cover" && cover.empty)
            path: "icons/music.svg"
            size: 16
            color: Theme.textFaint
        }
    }
}
