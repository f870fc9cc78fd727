import QtQuick
import Zyv.Kit

// What follows the pointer while a chip is dragged: its face, not dimmed,
// with a 1 px border in border_light. It carries the drag: the editor key in
// `Drag.keys`, so only drop zones of the same editor take it.
ArrangeChip {
    id: preview
    property string key
    property bool fromRow: false
    property int row: -1
    property int position: -1
    property int chip: -1

    objectName: "chip-preview"
    visible: Drag.active
    z: 100
    border.width: 1
    border.color: Theme.borderLight
    Drag.keys: [key]
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2
}
