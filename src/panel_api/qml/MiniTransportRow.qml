import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// Back 15 s, play or pause, forward 15 s and, with `random`, a start at a
// random track ahead of them, as on the settings window's Audio page: small
// icon buttons 8 px apart.
Row {
    id: row
    property alias player: transport.player
    property bool random: false

    objectName: "mini-transport"
    spacing: 8

    MiniTransport { id: transport }

    IconButton {
        objectName: "transport-random"
        visible: row.random
        icon: "icons/dice-5.svg"
        onActivated: transport.random()
    }
    IconButton {
        objectName: "transport-back"
        icon: "icons/rotate-ccw.svg"
        onActivated: transport.back()
    }
    IconButton {
        objectName: "transport-play"
        icon: transport.playIcon
        onActivated: transport.toggle()
    }
    IconButton {
        objectName: "transport-forward"
        icon: "icons/rotate-cw.svg"
        onActivated: transport.forward()
    }
}
