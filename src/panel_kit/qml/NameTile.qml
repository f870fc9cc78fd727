import QtQuick
import Zyv.Kit

// A tile for something that has a name but no picture: the name's colour
// in the current mode with the name's emblem over it, in the ink that reads
// on that colour. The emblem is clipped to the tile.
Rectangle {
    id: tile
    property string name
    property bool light: Theme.light

    color: Elements.nameColor(name, light)
    clip: true

    NameEmblem {
        objectName: "emblem"
        anchors.fill: parent
        name: tile.name
        color: Elements.emblemInk(tile.color)
    }
}
