import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// The colour swatches of a panel's settings: the 25 colour roles under
// their group names, 2 to 4 to a line by the width; each with the kit's
// colour picker, its hex field (either emptied: the role follows the app
// palette again), the link button and its menu of the other roles, and a
// reset while the role is overridden. Under them the fixed note.
Column {
    id: grid
    property var settings: null
    readonly property var swatches: settings ? settings.swatches : []
    readonly property int columns: Math.max(2, Math.min(4, Math.floor((width - 184) / 150)))
    readonly property var groups: {
        const out = []
        for (let i = 0; i < swatches.length; ++i) {
            const s = swatches[i]
            if (out.length === 0 || out[out.length - 1].name !== s.group)
                out.push({ name: s.group, first: i, entries: [] })
            out[out.length - 1].entries.push(i)
        }
        return out
    }

    // Whether role `i` is the first of its group the link menu of role
    // `own` offers (a role is never offered as a link to itself).
    function firstOffered(i, own) {
        if (i === own) return false
        for (let j = 0; j < i; ++j)
            if (j !== own && swatches[j].group === swatches[i].group) return false
        return true
    }

    objectName: "colour-grid"
    spacing: 4

    Repeater {
        model: grid.groups
        Column {
            required property var modelData
            width: grid.width
            spacing: 4
            Text {
                text: modelData.name
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.6875
            }
            Grid {
                columns: grid.columns
                columnSpacing: 8
                rowSpacing: 4
                Repeater {
                    model: modelData.entries
                    Row {
                        id: cell
                        required property int modelData
                        readonly property var swatch: grid.swatches[modelData]
                        objectName: "swatch:" + swatch.token
                        width: (grid.width - 8 * (grid.columns - 1)) / grid.columns
                        spacing: 4
                        ColorPicker {
                            objectName: "role-color"
                            size: 18
                            anchors.verticalCenter: parent.verticalCenter
                            color: cell.swatch.color
                            onPicked: (hex) => grid.settings.pickColor(cell.modelData, hex)
                            onCleared: grid.settings.resetColor(cell.modelData)
                        }
                        Column {
                            width: cell.width - 18 - 2 * 22 - 12
                            Text {
                                width: parent.width
                                elide: Text.ElideRight
                                text: cell.swatch.label
                                color: cell.swatch.set ? Theme.text : Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                            TextInput {
                                objectName: "hex"
                                width: parent.width
                                color: Theme.textSecondary
                                selectByMouse: true
                                font.pixelSize: Theme.fontPx * 0.6875
                                text: cell.swatch.color
                                onEditingFinished: {
                                    if (text === cell.swatch.color) return
                                    grid.settings.pickColor(cell.modelData, text)
                                    text = Qt.binding(() => cell.swatch.color)
                                }
                            }
                        }
                        IconButton {
                            objectName: "role-link"
                            icon: "icons/link.svg"
                            filled: cell.swatch.link.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            onActivated: linkMenu.open()
                            Popup {
                                id: linkMenu
                                y: parent.height
                                padding: 4
                                height: Math.min(320, links.implicitHeight + 8)
                                background: Rectangle {
                                    color: Theme.bgMenu
                                    border.color: Theme.border
                                    radius: 6
                                }
                                Flickable {
                                    anchors.fill: parent
                                    contentHeight: links.implicitHeight
                                    clip: true
                                    Column {
                                        id: links
                                        Repeater {
                                            model: grid.swatches
                                            Column {
                                                required property var modelData
                                                required property int index
                                                visible: index !== cell.modelData
                                                Text {
                                                    visible: grid.firstOffered(index, cell.modelData)
                                                    text: modelData.group
                                                    color: Theme.textMuted
                                                    font.pixelSize: Theme.fontPx * 0.6875
                                                }
                                                Text {
                                                    width: 160
                                                    text: (cell.swatch.link === modelData.token ? "✓ " : "   ") + modelData.label
                                                    color: Theme.text
                                                    font.pixelSize: Theme.fontPx * 0.8125
                                                    TapHandler {
                                                        onTapped: {
                                                            linkMenu.close()
                                                            grid.settings.linkColor(cell.modelData, modelData.token)
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                        IconButton {
                            objectName: "role-reset"
                            visible: cell.swatch.set
                            icon: "icons/refresh-cw.svg"
                            anchors.verticalCenter: parent.verticalCenter
                            onActivated: grid.settings.resetColor(cell.modelData)
                        }
                    }
                }
            }
        }
    }
    Text {
        width: grid.width
        wrapMode: Text.Wrap
        text: "Overrides recolor just this panel and hold still under song theming; a link follows another app color instead, moving with the theme. Reset a swatch or clear its hex field to follow the app palette again"
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
    }
}
