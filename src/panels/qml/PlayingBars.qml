import QtQuick
import Zyv.Kit
import Zyv.Panels

// The "now playing" mark over a row's cover: three bars moving with the
// music on a translucent square in the parent's top left corner.
Rectangle {
    id: bars
    property int size: 32
    property var player: null
    objectName: "playing-bars"
    x: 0
    y: 0
    width: size
    height: size
    radius: 6
    color: Qt.rgba(Theme.bgRoot.r, Theme.bgRoot.g, Theme.bgRoot.b, 160 / 255)

    PlayingBarsCanvas {
        objectName: "playing-bars-canvas"
        anchors.fill: parent
        player: bars.player
        color: Theme.accent
    }
}
