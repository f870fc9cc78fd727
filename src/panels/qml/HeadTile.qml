import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The art tile of a library header block, from the panel's tile value: a
// cover or portrait (a placeholder without one), or a genre's face: its
// cover, a mosaic of four, tinted or grey, or a card in the genre's colours
// with its name.
Item {
    id: root
    property var tile: null
    readonly property var images: root.tile && root.tile.images ? root.tile.images : []
    readonly property bool card: !!root.tile && root.tile.card === true
    readonly property bool genre: !!root.tile && root.tile.first !== undefined

    Rectangle {
        id: square
        anchors.fill: parent
        radius: root.tile ? root.tile.radius : 0
        color: root.card ? root.tile.first : Theme.bgControl
        gradient: root.card && !Qt.colorEqual(root.tile.first, root.tile.second) ? cardGradient : null
        clip: true
        Gradient {
            id: cardGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.tile && root.tile.first ? root.tile.first : "transparent" }
            GradientStop { position: 1; color: root.tile && root.tile.second ? root.tile.second : "transparent" }
        }
        // One picture over the whole square, or four in a 2 × 2 mosaic.
        Grid {
            anchors.fill: parent
            visible: !root.card
            columns: root.images.length >= 4 ? 2 : 1
            Repeater {
                model: root.images.length >= 4 ? 4 : Math.min(1, root.images.length)
                ThumbView {
                    objectName: "head-tile-image"
                    width: root.images.length >= 4 ? square.width / 2 : square.width
                    height: width
                    image: root.images[index]
                    grey: !!root.tile && root.tile.grey === true
                    radius: root.images.length >= 4 ? 0 : square.radius
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: !!root.tile && root.tile.tint === true && !root.card
            radius: square.radius
            color: root.tile && root.tile.first
                   ? Qt.rgba(root.tile.first.r, root.tile.first.g, root.tile.first.b, root.tile.tintAlpha)
                   : "transparent"
        }
        Text {
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.margins: 6
            visible: root.card
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            text: root.tile && root.tile.name ? root.tile.name : ""
            color: root.tile && root.tile.pattern ? root.tile.pattern : Theme.text
            font.pixelSize: Theme.fontPx * 0.9
            font.bold: true
        }
        Icon {
            objectName: "head-tile-placeholder"
            anchors.centerIn: parent
            visible: !root.card && root.images.length === 0
            path: root.genre ? "icons/tag.svg" : "icons/music.svg"
            size: 16
            color: Theme.textFaint
        }
    }
}
