import QtQuick
import Zyv.Kit

// The box one row of shown chips (or the hidden pool) sits in: a wrapping
// row with 4 px padding (inside the border) and gaps, a 1 px border, radius
// 6, at least 36 px.
Rectangle {
    id: box
    default property alias chips: flow.data
    property alias flow: flow

    readonly property int inset: border.width + 4

    implicitHeight: Math.max(36, flow.implicitHeight + 2 * inset)
    radius: 6
    color: "transparent"
    border.width: 1
    border.color: Theme.border

    Flow {
        id: flow
        x: box.inset
        // One line of chips sits in the middle of the box; more lines fill it.
        y: Math.max(box.inset, Math.floor((box.height - flow.implicitHeight) / 2))
        width: box.width - 2 * box.inset
        spacing: 4
    }
}
