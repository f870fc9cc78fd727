import QtQuick
import Zyv.Kit

// The seam before a split's child: a 1 px line inside a grab strip. The
// dock takes presses on the strip; this only draws it and shows the cursor.
Item {
    id: seam
    property int axis: 0
    property real lineX: 0
    property real lineY: 0
    property bool shown: true
    property bool active: false
    property bool resizable: true

    Rectangle {
        objectName: "seam-line"
        x: seam.axis === 0 ? seam.lineX : 0
        y: seam.axis === 0 ? 0 : seam.lineY
        width: seam.axis === 0 ? 1 : seam.width
        height: seam.axis === 0 ? seam.height : 1
        color: seam.active ? Theme.accent : (seam.shown ? Theme.border : "transparent")
    }
    HoverHandler {
        enabled: seam.resizable
        cursorShape: seam.axis === 0 ? Qt.SplitHCursor : Qt.SplitVCursor
    }
}
