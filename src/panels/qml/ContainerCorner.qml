import QtQuick
import Zyv.Kit

// A layout-editing button of a container: an icon button at 0.4 opacity,
// fully opaque while hovered, with its tooltip.
IconButton {
    id: corner
    property string tip: ""
    opacity: hovered ? 1 : 0.4
    Tooltip {
        text: corner.tip
        tipId: ""
    }
}
