import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The Colors editor: the 25 roles under their group names, 2 to 4 to a
// line by the width, each the kit's colour picker beside its label; a
// static swatch instead while song theming drives the colours. The
// repeaters count rather than take the cells, so a pick's echo updates
// the open picker instead of making it anew.
Column {
    // The settings window's item this element draws: its roles and extras.
    required property var host
    id: roleGrid
    objectName: "palette-grid"
    // Empty while the item is being taken down.
    readonly property var cells: host.extra.cells !== undefined ? host.extra.cells : []
    readonly property bool locked: host.extra.locked === true
    readonly property int columns: Math.max(2, Math.min(4, Math.floor(width / 150)))
    // The first role of each group, and the end.
    readonly property var starts: {
        const out = []
        for (let i = 0; i < cells.length; ++i)
            if (i === 0 || cells[i].group !== cells[i - 1].group) out.push(i)
        out.push(cells.length)
        return out
    }
    readonly property int groupCount: starts.length - 1
    spacing: 4
    Repeater {
        model: roleGrid.groupCount
        Column {
            id: group
            required property int index
            readonly property int first: roleGrid.starts[index] || 0
            width: roleGrid.width
            spacing: 4
            GroupLabel {
                objectName: "group-label:" + text
                text: (roleGrid.cells[group.first] || {group: ""}).group
            }
            Grid {
                columns: roleGrid.columns
                columnSpacing: 8
                rowSpacing: 4
                Repeater {
                    model: Math.max(0, (roleGrid.starts[group.index + 1] || 0) - group.first)
                    // The kit's labelled line: the picker (the swatch while
                    // locked) 4 before its role's label.
                    LabelledLine {
                        id: cell
                        required property int index
                        readonly property int role: group.first + index
                        readonly property var info: roleGrid.cells[role]
                                                   || ({token: "", label: "", color: "transparent"})
                        objectName: "cell:" + info.token
                        width: (roleGrid.width - 8 * (roleGrid.columns - 1)) / roleGrid.columns
                        label: info.label
                        leading: Item {
                            width: roleGrid.locked ? swatch.width : picker.width
                            height: Math.max(swatch.height, picker.height)
                            ColorPicker {
                                id: picker
                                objectName: "role-color"
                                visible: !roleGrid.locked
                                size: 18
                                anchors.verticalCenter: parent.verticalCenter
                                color: cell.info.color
                                onPicked: (hex) => host.settings.press(host.itemKey,
                                                                        "set:" + cell.role + ":" + hex)
                                onCleared: host.settings.press(host.itemKey, "clear:" + cell.role)
                            }
                            Rectangle {
                                id: swatch
                                objectName: "role-swatch"
                                visible: roleGrid.locked
                                width: Theme.fontPx * 1.25
                                height: width
                                radius: 6
                                anchors.verticalCenter: parent.verticalCenter
                                color: cell.info.color
                                border.width: 1
                                border.color: Theme.border
                            }
                        }
                    }
                }
            }
        }
    }
}
