import QtQuick
import Zyv.Kit

// A tile for something that has a name but no picture: the name's colour
// in the current mode with the name's emblem over it, in the ink that reads
// on that colour. The emblem is clipped to the tile. `grey` drains the
// colour to its luminance (a wall pushing back what is not playing).
Rectangle {
    id: tile
    property string name
    property bool light: Theme.light
    property bool grey: false
    readonly property color hue: Elements.nameColor(name, light)

    color: grey ? Qt.rgba(0.2126 * hue.r + 0.7152 * hue.g + 0.0722 * hue.b,
                          0.2126 * hue.r + 0.7152 * hue.g + 0.0722 * hue.b,
                          0.2126 * hue.r + 0.7152 * hue.g + 0.0722 * hue.b, hue.a)
                : hue
    clip: true

    NameEmblem {
        objectName: "emblem"
        anchors.fill: parent
        name: tile.name
        color: Elements.emblemInk(tile.color)
    }
}
