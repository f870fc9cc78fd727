import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The editor of a four-sided value (a frame's margin, padding): a link
// button, lit in the accent while the sides are linked, then one slider for
// all sides, or once split a slider per side (top, right, bottom, left)
// behind the side's icon. `link` asks the owner to switch between one value
// and four; `chose` reports a side's new value (side 0 while linked).
RowLayout {
    id: group
    property var labels: ["", "", "", ""]
    property var values: [0, 0, 0, 0]
    property bool split: false
    property SliderScale scale
    property InlineEditor edit: null
    readonly property var sideIcons: ["icons/panel-top.svg", "icons/panel-right.svg",
                                      "icons/panel-bottom.svg", "icons/panel-left.svg"]
    signal link()
    signal chose(int side, real value)

    spacing: 4

    IconToggle {
        objectName: "sides-link"
        icons: ["icons/link.svg"]
        flag: group.split
        onToggled: group.link()
    }

    ColumnLayout {
        objectName: "sides-split"
        visible: group.split
        spacing: 4
        LayoutRepeater {
            model: group.split ? 4 : 0
            RowLayout {
                required property int index
                spacing: 4
                Icon {
                    objectName: "side-icon-" + index
                    path: group.sideIcons[index]
                    size: 14
                    color: Theme.textMuted
                }
                ScaleSliderRow {
                    objectName: group.labels[index]
                    scale: group.scale
                    edit: group.edit
                    value: group.values[index]
                    onChose: (v) => group.chose(index, v)
                }
            }
        }
    }

    ScaleSliderRow {
        objectName: group.labels[0]
        visible: !group.split
        scale: group.scale
        edit: group.edit
        value: group.values[0]
        onChose: (v) => group.chose(0, v)
    }
}
