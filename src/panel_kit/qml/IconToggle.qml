import QtQuick
import Zyv.Kit

// Icon segments that act as one switch: all lit in the accent while `flag`
// is off, plain while it is on; a press on any of them asks for the opposite
// through `toggled`.
SegmentedPicker {
    id: toggle
    property var icons: []
    property bool flag: false
    signal toggled(bool value)

    options: icons.map(function (path) { return { icon: path, value: true } })
    current: !flag
    onChose: toggle.toggled(!toggle.flag)
}
