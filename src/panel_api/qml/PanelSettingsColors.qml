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
    // A copy: the controller's list read through the property would be read
    // whole again at every index, and every swatch reads several.
    readonly property var swatches: settings ? Array.prototype.slice.call(settings.swatches) : []
    // By the window's width, as the window's other grids count theirs.
    readonly property int columns: Elements.gridColumnsForWidth(Window.width > 0 ? Window.width
                                                                                 : width + 184)
    readonly property var groups: {
        const out = []
        for (let i = 0; i < swatches.length; ++i) {
            const s = swatches[i]
            if (out.length === 0 || out[out.length - 1].name !== s.group)
                out.push({ name: s.group, first: i, count: 0 })
            out[out.length - 1].count += 1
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

    // Counted models: a rebuild with the same roles keeps every cell.
    Repeater {
        model: grid.groups.length
        Column {
            id: group
            required property int index
            readonly property var entry: grid.groups[index]
            width: grid.width
            spacing: 4
            GroupLabel {
                objectName: "group-label:" + group.entry.name
                text: group.entry.name
            }
            Grid {
                columns: grid.columns
                columnSpacing: 8
                rowSpacing: 4
                Repeater {
                    model: group.entry.count
                    Row {
                        id: cell
                        required property int index
                        readonly property int modelData: group.entry.first + index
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
                        // The picker, the label over its hex field, and the
                        // link button over the reset: a label as long as
                        // "Text on accent" keeps its words.
                        Column {
                            width: cell.width - 18 - buttons.width - 2 * cell.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                objectName: "role-label"
                                textFormat: Text.PlainText
                                width: parent.width
                                elide: Text.ElideRight
                                text: cell.swatch.label
                                color: cell.swatch.set ? Theme.text : Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                            TextInput {
                                selectionColor: Theme.accent
                                selectedTextColor: Theme.textOnAccent
                                activeFocusOnTab: true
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
                        Column {
                            id: buttons
                            objectName: "role-buttons"
                            spacing: 2
                            anchors.verticalCenter: parent.verticalCenter
                            IconButton {
                                id: linkButton
                                objectName: "role-link"
                                icon: "icons/link.svg"
                                iconSize: 12
                                filled: cell.swatch.link.length > 0
                                onActivated: linkMenu.openFor(cell.modelData, linkButton)
                            }
                            // Made only while the role is overridden; its place
                            // is kept, so that a pick does not move the grid.
                            Loader {
                                width: linkButton.width
                                height: linkButton.height
                                active: cell.swatch.set
                                sourceComponent: IconButton {
                                    objectName: "role-reset"
                                    icon: "icons/refresh-cw.svg"
                                    iconSize: 12
                                    onActivated: grid.settings.resetColor(cell.modelData)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // The link menu of the role whose button opened it: one for the grid,
    // made when first opened.
    Popup {
        id: linkMenu
        property int own: -1
        readonly property var swatch: own >= 0 && own < grid.swatches.length
                                      ? grid.swatches[own] : null
        function openFor(index, button) {
            own = index
            const at = button.mapToItem(grid, 0, button.height)
            x = at.x
            y = at.y
            open()
        }
        objectName: "role-link-menu"
        // It takes the keys while open, so Escape closes it, not the window
        // behind it; once closed the keys go back to the link button.
        focus: true
        padding: 4
        height: Math.min(320, links.implicitHeight + 8)
        // Qt keeps a popup with margins inside its window: a swatch low in
        // the window would push the list past its edge.
        margins: 4
        background: Rectangle {
            color: Theme.bgMenuRaw
            border.color: Theme.border
            radius: 6
        }
        Flickable {
            objectName: "role-link-list"
            anchors.fill: parent
            // A flickable reports no size of its own: the popup takes its
            // width from the rows, which are made only as it opens.
            implicitWidth: links.implicitWidth
            implicitHeight: links.implicitHeight
            contentHeight: links.implicitHeight
            clip: true
            Column {
                id: links
                Repeater {
                    model: linkMenu.opened || linkMenu.visible ? grid.swatches.length : 0
                    Column {
                        id: link
                        required property int index
                        readonly property var target: grid.swatches[index]
                        objectName: "link:" + target.token
                        visible: index !== linkMenu.own
                        Text {
                            objectName: "link-group"
                            textFormat: Text.PlainText
                            visible: grid.firstOffered(link.index, linkMenu.own)
                            text: link.target.group
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.6875
                        }
                        Text {
                            objectName: "link-label"
                            textFormat: Text.PlainText
                            width: 160
                            text: (linkMenu.swatch && linkMenu.swatch.link === link.target.token
                                   ? "✓ " : "   ") + link.target.label
                            color: Theme.text
                            font.pixelSize: Theme.fontPx * 0.8125
                            TapHandler {
                                // Linked before the menu closes: closing takes
                                // its rows, this one too, away at once.
                                onTapped: {
                                    const settings = grid.settings
                                    const own = linkMenu.own
                                    const token = link.target.token
                                    settings.linkColor(own, token)
                                    linkMenu.close()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Text {
        textFormat: Text.PlainText
        width: grid.width
        wrapMode: Text.Wrap
        text: "Overrides recolor just this panel and hold still under song theming; a link follows another app color instead, moving with the theme. Reset a swatch or clear its hex field to follow the app palette again"
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
    }
}
