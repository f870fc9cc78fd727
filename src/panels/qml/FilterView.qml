import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The filter panel: one column per facet kind, each with its "All" row and
// its values with their counts; the add button after the last column.
Rectangle {
    id: view
    property var panel

    objectName: "filter-view"
    color: Theme.ground(Theme.bgRoot)
    focus: true
    activeFocusOnTab: true
    KeyContext.context: view.panel.keyContext

    Keys.onPressed: (event) => {
        const names = {[Qt.Key_Up]: "up", [Qt.Key_Down]: "down", [Qt.Key_Home]: "home",
                       [Qt.Key_End]: "end", [Qt.Key_Return]: "enter", [Qt.Key_Enter]: "enter",
                       [Qt.Key_Escape]: "escape"}
        const mods = (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) !== 0
        event.accepted = view.panel.keyDown(names[event.key] || "", event.text, mods)
    }

    Row {
        id: columnsRow
        visible: view.panel.columns.length > 0
        anchors.fill: parent
        anchors.rightMargin: 32
        Repeater {
            model: view.panel.columns
            Item {
                id: column
                property int position: index
                width: columnsRow.width / Math.max(1, view.panel.columns.length)
                height: columnsRow.height
                Rectangle { visible: column.position > 0; width: 1; height: parent.height; color: Theme.border }
                Rectangle {
                    id: head
                    objectName: "filter-header" + column.position
                    width: parent.width; height: 30
                    color: "transparent"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: (mouse) => {
                            menu.model = view.panel.columnMenu(column.position)
                            const at = mapToItem(view, 0, head.height)
                            menu.x = at.x
                            menu.y = at.y
                            menu.open()
                        }
                    }
                    Text {
                        objectName: "filter-kind" + column.position
                        anchors.fill: parent; anchors.leftMargin: 8
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.label
                        color: Theme.text
                        font.pixelSize: Theme.fontPx
                        font.bold: true
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
                }
                Rectangle {
                    id: all
                    objectName: "filter-all" + column.position
                    anchors.top: head.bottom
                    width: parent.width; height: 26 * Theme.textScale
                    color: modelData.allSelected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255) : "transparent"
                    Text {
                        x: 8; width: Math.max(0, parent.width - 24 - allCount.width); height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: I18n.t("filter-all"); color: Theme.text
                        font.pixelSize: Theme.fontPx
                    }
                    Text {
                        id: allCount
                        anchors.right: parent.right; anchors.rightMargin: 8; height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.count; color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    MouseArea { anchors.fill: parent; onPressed: view.panel.pressAll(column.position) }
                }
                ListView {
                    id: list
                    objectName: "filter-values" + column.position
                    anchors.top: all.bottom
                    anchors.bottom: footer.top
                    width: parent.width
                    clip: true
                    model: modelData.model
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: Rectangle {
                        property string value: model.value
                        objectName: "filter-value-" + column.position + "-" + index
                        width: list.width; height: 26 * Theme.textScale
                        color: model.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255) : "transparent"
                        border.width: view.panel.activeColumn === column.position && view.panel.cursor === index ? 1 : 0
                        border.color: Theme.accent
                        // The label takes what the count leaves; cut in the
                        // middle, so that values sharing their first words
                        // (one artist's albums) stay apart in a narrow column.
                        Text {
                            id: valueLabel
                            objectName: "label"
                            x: 8; width: Math.max(0, parent.width - 24 - valueCount.width); height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideMiddle
                            text: model.label; color: Theme.text
                            font.pixelSize: Theme.fontPx
                        }
                        // Values may share both their ends ("Amber Amber",
                        // "Amber Ember"): a cut one shows whole on its tip.
                        Tooltip { objectName: "value-tip"; tipId: ""; text: valueLabel.truncated ? model.label : "" }
                        Text {
                            id: valueCount
                            anchors.right: parent.right; anchors.rightMargin: 8; height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: model.count; color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        MouseArea {
                            anchors.fill: parent
                            onPressed: { view.forceActiveFocus(); view.panel.pressValue(column.position, index) }
                        }
                    }
                }
                Text {
                    id: footer
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: modelData.hidden.length > 0 ? implicitHeight + 8 : 0
                    visible: modelData.hidden.length > 0
                    leftPadding: 8
                    text: modelData.hidden
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                    elide: Text.ElideRight
                }
            }
        }
    }

    Column {
        objectName: "filter-empty"
        visible: view.panel.columns.length === 0
        anchors.centerIn: parent
        spacing: 12
        Text { text: I18n.t("filter-empty"); color: Theme.textFaint; font.pixelSize: Theme.fontPx }
    }

    Item {
        objectName: "filter-add"
        anchors.right: parent.right
        width: 32; height: 30
        Rectangle { width: 1; height: view.height; color: Theme.border }
        Icon { anchors.centerIn: parent; path: "icons/plus.svg"; size: 14; color: Theme.textMuted }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                menu.model = view.panel.addMenu()
                const at = mapToItem(view, 0, 30)
                menu.x = Math.max(0, at.x - 160)
                menu.y = at.y
                menu.open()
            }
        }
    }

    PopupMenu {
        id: menu
        objectName: "filter-menu"
    }

    TypeAheadBadge {
        typed: view.panel.badge
        shown: view.panel.badge.length > 0
    }
}
