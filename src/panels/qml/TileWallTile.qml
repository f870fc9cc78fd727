import QtQuick
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Panels

// A tile of the wall: its art box (cover, colour card, portrait and tint),
// its caption lines or the hovered caption over the art, the pick ring over
// both, and the presses that pick, play, drag or open its menu.
Item {
    id: cell
    required property var host
    // The line of the wall the tile is on, and its lane on that line.
    required property int line
    required property int index
    // The wall's key receiver: a press on the tile hands it the focus.
    required property Item tabStop
    readonly property int tileIndex: cell.line * host.lanes + index
    readonly property var t: (host.wall.revision, host.wall.tile(tileIndex))
    readonly property real radius: host.tileSize / 2
        * Math.min(100, host.look.rounding || 0) / 100
    objectName: "wall-tile-" + tileIndex
    visible: tileIndex < host.count
    x: host.vertical ? index * (host.tileSize + host.gap) : 0
    y: host.vertical ? 0 : index * (host.tileSize + host.caption + host.gap)
    width: host.tileSize
    height: host.tileSize + host.caption
    // Every face of a tile that is neither playing nor hovered
    // goes grey while the wall drains them: covers, cards and
    // the genre's colours alike.
    readonly property bool drained: host.draining && !cell.t.playing
                                    && !hover.containsMouse
    // Only the genre's tinted and gradient faces draw in its
    // colour; the other tiles skip working it out. Colours and
    // emblems come from the name itself (`key`), not the caption:
    // a genre with no name is captioned "Unknown" in the language
    // shown but keeps the neutral colour of no name.
    readonly property color hue: cell.t.face === 1 || cell.t.face === 2
        ? Elements.nameColor(cell.t.key || "", Theme.light) : "transparent"
    readonly property color shade: drained ? host.greyOf(hue) : hue
    opacity: host.dimming && !cell.t.playing && !hover.containsMouse
             ? 1 - (host.look.dim || 0) / 100 : 1
    Behavior on opacity { NumberAnimation { duration: 180 } }

    // The art box: its ground shows where no picture does.
    Rectangle {
        id: face
        width: host.tileSize
        height: host.tileSize
        radius: cell.radius
        color: Theme.bgElevated
        ThumbView {
            id: cover
            objectName: "wall-cover"
            anchors.fill: parent
            // Under a portrait that is fully in, the cover is
            // neither looked up nor drawn.
            image: (host.wall.revision, host.wall.pictures,
                    host.wall.cover(portrait.whole ? -1 : cell.tileIndex))
            radius: cell.radius
            visible: !empty && cell.t.face !== 3 && !portrait.whole
            // The tinted face's covers, and every picture but the
            // playing or hovered one while the wall drains them.
            grey: cell.t.face === 1 || cell.drained
        }
        // The colour card: the genre's flat face, and the tinted
        // face of a named genre whose covers do not show.
        NameTile {
            id: card
            objectName: "wall-name-tile"
            anchors.fill: parent
            visible: cell.t.face === 3
                     || (cell.t.face === 1 && cover.empty && (cell.t.key || "") !== "")
            // Hidden, it follows no name: its colour and emblem
            // are worked out when it shows.
            name: visible ? (cell.t.key || "") : ""
            grey: cell.drained
            radius: cell.radius
        }
        Rectangle {
            objectName: "wall-placeholder"
            anchors.fill: parent
            visible: cover.empty && !card.visible && !portrait.whole
            radius: cell.radius
            color: Theme.bgElevated
            Icon {
                anchors.centerIn: parent
                path: host.look.placeholder || "icons/music.svg"
                size: 24
                color: Theme.textFaint
            }
        }
        NameEmblem {
            // The gradient card carries the name's emblem as the
            // flat card does.
            anchors.fill: parent
            visible: cell.t.face === 2 && !cover.empty
            name: visible ? (cell.t.key || "") : ""
            color: visible ? Elements.emblemInk(cell.shade) : "transparent"
            radius: cell.radius
        }
        // A card names its genre across its middle, in the ink
        // that reads on it.
        Text {
            objectName: "wall-card-label"
            textFormat: Text.PlainText
            readonly property bool gradientCard: cell.t.face === 2 && !cover.empty
            visible: card.visible || gradientCard
            anchors.centerIn: parent
            width: parent.width
            leftPadding: 8
            rightPadding: 8
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            text: visible ? (cell.t.name || "") : ""
            font.weight: 600
            font.pixelSize: Math.min(26, Math.max(13, 0.12 * host.tileSize))
            color: !visible ? "transparent"
                   : Elements.emblemInk(card.visible ? card.color : cell.shade)
        }
        // The artist's portrait over the cover or the placeholder.
        // A tile drawn for the first time shows it as it is; one
        // that lands while its tile shows fades in.
        ThumbView {
            id: portrait
            objectName: "wall-portrait"
            readonly property bool whole: !empty && level >= 1
            property real level: 0
            property int levelTile: -1
            function settle() {
                const target = empty ? 0 : 1
                if (levelTile !== cell.tileIndex) {
                    levelTile = cell.tileIndex
                    fadeIn.enabled = false
                    level = target
                    fadeIn.enabled = true
                } else {
                    level = target
                }
            }
            anchors.fill: parent
            image: (host.wall.revision, host.wall.pictures,
                    host.wall.portrait(cell.tileIndex))
            radius: cell.radius
            grey: cell.drained
            visible: !empty
            opacity: level
            onEmptyChanged: settle()
            Component.onCompleted: settle()
            // Once the new tile's picture is read: a picture that
            // changes with the tile is not a landing.
            Connections {
                target: cell
                function onTileIndexChanged() { Qt.callLater(portrait.settle) }
            }
            Behavior on level {
                id: fadeIn
                NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
            }
        }
        Rectangle {
            // The tinted face washes the covers, or the card that
            // stands in for them, in the genre's colour.
            objectName: "wall-tint"
            anchors.fill: parent
            visible: cell.t.face === 1 && (!cover.empty || card.visible)
            radius: cell.radius
            color: cell.shade
            opacity: 0.45
        }
    }
    // With captions off the hovered tile's caption lies over the
    // bottom of its art: below it there is no room, the next line is.
    Rectangle {
        objectName: "wall-hover-caption"
        visible: host.look.labels !== true && hover.containsMouse
                 && (cell.t.name || cell.t.artist || "") !== ""
        y: host.tileSize - height
        width: host.tileSize
        height: hoverLines.implicitHeight + 8
        color: Qt.rgba(Theme.bgRoot.r, Theme.bgRoot.g, Theme.bgRoot.b, 0.8)
        Column {
            id: hoverLines
            x: 8
            y: 4
            width: parent.width - 16
            TileWallNameLine {
                objectName: "wall-hover-line-0"
                width: parent.width
                visible: name !== ""
                name: cell.t.name || ""
                reading: cell.t.nameReading || ""
                color: Theme.textBright
                size: Theme.fontPx
            }
            // The album's artist; on the artist and genre
            // walls their one caption line, the tally.
            TileWallNameLine {
                objectName: "wall-hover-line-1"
                width: parent.width
                visible: name !== ""
                name: cell.t.artist !== undefined ? cell.t.artist
                                                  : ((cell.t.lines || [])[0] || "")
                reading: cell.t.artistReading || ""
                color: Theme.textSecondary
                size: Math.round(Theme.fontPx * 0.75)
            }
        }
    }
    // The pick ring, over the art box and over the hovered caption too.
    // What plays shows by staying in full while the others are pushed back.
    Rectangle {
        objectName: "wall-pick-ring"
        width: host.tileSize
        height: host.tileSize
        visible: cell.t.picked === true
        color: "transparent"
        radius: cell.radius
        border.width: 2
        border.color: Theme.accent
    }
    Column {
        y: host.tileSize + 4
        width: host.tileSize
        visible: host.look.labels === true
        // A fixed count of lines: a tile taking another album only
        // changes their texts, no line item is made again.
        Repeater {
            model: host.caption > 0 ? 1 + host.maxLines : 0
            TileWallNameLine {
                objectName: "wall-caption-" + index
                width: host.tileSize
                height: index === 0 ? host.nameLineHeight : host.lineHeight
                name: index === 0 ? (cell.t.name || "")
                                  : ((cell.t.lines || [])[index - 1] || "")
                reading: index === 0 ? (cell.t.nameReading || "")
                                     : ((cell.t.readings || [])[index - 1] || "")
                align: host.look.align || 0
                color: index > 0 ? Theme.textSecondary
                       : host.look.accentPicked === true && cell.t.picked
                         ? Theme.accent : Theme.textBright
                size: Math.round(Theme.fontPx * (index === 0 ? 0.875 : 0.75))
            }
        }
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: (mouse) => {
            cell.tabStop.forceActiveFocus()
            if (mouse.button === Qt.RightButton)
                host.openMenu(cell.tileIndex, cell, mouse.x, mouse.y)
            else
                host.dragBegin(hover, mouse)
        }
        onPositionChanged: (mouse) => {
            if (mouse.buttons & Qt.LeftButton) host.dragMove(hover, mouse)
        }
        onReleased: (mouse) => {
            if (mouse.button === Qt.LeftButton) host.dragEnd()
        }
        onCanceled: host.dragEnd()
        onClicked: (mouse) => {
            if (mouse.button === Qt.LeftButton && !host.dragged)
                host.wall.press(cell.tileIndex,
            (mouse.modifiers & Qt.ShiftModifier) !== 0,
            (mouse.modifiers & Qt.ControlModifier) !== 0)
        }
        onDoubleClicked: (mouse) => {
            if (mouse.button === Qt.LeftButton && !host.dragged)
                host.wall.activate(cell.tileIndex)
        }
    }
}
