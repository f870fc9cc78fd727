import QtQuick
import QtQuick.Shapes
import Zyv.Kit

// A tile for something that has a name but no picture: the name's colour
// in the current mode with the name's emblem over it, in the ink that reads
// on that colour. The emblem is clipped to the tile and its rounded corners. `grey` drains the
// colour to its luminance (a wall pushing back what is not playing). A
// `second` colour fills the tile with a linear gradient from the name's
// colour to it, at `angle` degrees: 0 runs towards the top, larger angles
// turn clockwise.
Rectangle {
    id: tile
    property string name
    property bool light: Theme.light
    property bool grey: false
    property color second: "transparent"
    property real angle: 0
    readonly property color hue: Elements.nameColor(name, light)
    readonly property bool gradientFill: tile.second.a > 0 && !Qt.colorEqual(tile.second, tile.color)
    // The gradient's line: through the middle at the angle, as long as the
    // tile's extent along it.
    readonly property real dx: Math.sin(tile.angle * Math.PI / 180)
    readonly property real dy: -Math.cos(tile.angle * Math.PI / 180)
    readonly property real span: tile.width * Math.abs(dx) + tile.height * Math.abs(dy)

    color: grey ? Qt.rgba(0.2126 * hue.r + 0.7152 * hue.g + 0.0722 * hue.b,
                          0.2126 * hue.r + 0.7152 * hue.g + 0.0722 * hue.b,
                          0.2126 * hue.r + 0.7152 * hue.g + 0.0722 * hue.b, hue.a)
                : hue
    clip: true

    Shape {
        objectName: "name-tile-gradient"
        anchors.fill: parent
        visible: tile.gradientFill && tile.width > 0 && tile.height > 0
        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: tile.width / 2 - tile.dx * tile.span / 2
                y1: tile.height / 2 - tile.dy * tile.span / 2
                x2: tile.width / 2 + tile.dx * tile.span / 2
                y2: tile.height / 2 + tile.dy * tile.span / 2
                GradientStop { position: 0; color: tile.color }
                GradientStop { position: 1; color: tile.second }
            }
            PathSvg {
                path: tile.gradientFill && tile.width > 0 && tile.height > 0
                      ? Kit.roundedRectPath(0, 0, tile.width, tile.height, tile.radius, tile.radius,
                                            tile.radius, tile.radius)
                      : ""
            }
        }
    }

    NameEmblem {
        objectName: "emblem"
        anchors.fill: parent
        name: tile.name
        color: Elements.emblemInk(tile.color)
        // A clip of the tile would cut its box only, not its corners.
        radius: tile.radius
    }
}
