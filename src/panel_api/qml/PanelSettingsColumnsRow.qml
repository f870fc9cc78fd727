import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A track list's columns: the check boxes, for an ordered list the
// shown entries' up and down buttons, and the Reset of a list that has
// default columns to go back to.
Column {
    id: columnsRow
    // The settings item this row draws: its roles, its controller and menus.
    required property var host
    spacing: 8
    // The list is made again with every change: the keys go back to the
    // part of the entry they were on (`part`: "toggle", "up" or "down"),
    // its toggle when that arrow has nowhere left to go.
    function refocus(fieldId, part) {
        const list = fieldRepeater
        Qt.callLater(() => {
            for (let i = 0; i < list.count; ++i) {
                const f = list.itemAt(i)
                if (!f || f.modelData.id !== fieldId) continue
                const arrow = part === "up" ? f.upArrow : part === "down" ? f.downArrow : null
                const target = arrow && arrow.visible && !arrow.disabled ? arrow : f.toggle
                if (target) target.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        })
    }
    SettingRow {
        width: parent.width
        label: host.label
        description: host.description === undefined ? undefined : host.description
        Loader {
            active: host.resettable
            visible: active
            sourceComponent: SmallButton {
                objectName: "panel-reset"
                label: I18n.t("panel-reset")
                icon: "icons/refresh-cw.svg"
                onActivated: host.settings.reset(host.itemKey)
            }
        }
    }
    ColumnToggles {
        visible: !host.ordered
        catalogue: host.ordered ? [] : host.checklist
        columns: host.checklist.filter((e) => e.checked).map((e) => e.id)
        onToggled: (id, on) => host.settings.setColumn(host.itemKey, id, on)
    }
    // An ordered list (a metadata panel's fields): the shown entries
    // first, in their order, each with its arrows at the row's end,
    // then the hidden ones. A press anywhere on a row shows or hides
    // its field.
    Column {
        objectName: "field-list"
        visible: host.ordered
        width: parent.width
        spacing: 4
        Repeater {
            id: fieldRepeater
            // By count, so a list handed in anew keeps its rows, and the
            // one the keys are on keeps them.
            model: host.ordered ? host.checklist.length : 0
            delegate: Item {
                id: field
                required property int index
                readonly property var modelData: host.checklist[index] || ({})
                readonly property Item toggle: fieldToggle
                readonly property Item upArrow: upArrow
                readonly property Item downArrow: downArrow
                // The first shown entry has nowhere up to go, the last none down.
                readonly property bool first: !host.checklist.slice(0, index).some((e) => e.checked)
                readonly property bool last: !host.checklist.slice(index + 1).some((e) => e.checked)
                objectName: "field-row-" + modelData.id
                width: parent.width
                height: Math.max(fieldMark.height, fieldLabel.implicitHeight) + 2
                // The box and the label: a tab stop that Enter or Space
                // flips as a press does.
                FocusControl {
                    id: fieldToggle
                    objectName: "field-toggle"
                    width: parent.width - (moves.visible ? moves.width + 8 : 0)
                    height: parent.height
                    ringRadius: 3
                    onActivated: {
                        const keys = activeFocus
                        const id = field.modelData.id
                        const list = columnsRow
                        host.settings.setColumn(host.itemKey, id, !field.modelData.checked)
                        if (keys) list.refocus(id, "toggle")
                    }
                }
                CheckBoxMark {
                    id: fieldMark
                    anchors.verticalCenter: parent.verticalCenter
                    ticked: field.modelData.checked
                }
                Text {
                    id: fieldLabel
                    textFormat: Text.PlainText
                    x: fieldMark.width + 8
                    width: parent.width - x - (moves.visible ? moves.width + 8 : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    text: field.modelData.label
                    color: field.modelData.checked ? Theme.text : Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.8125
                    elide: Text.ElideRight
                }
                Row {
                    id: moves
                    objectName: "column-move-" + field.modelData.id
                    visible: field.modelData.checked
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    PanelSettingsFieldArrow {
                        id: upArrow
                        objectName: "up"
                        path: "icons/arrow-up.svg"
                        disabled: field.first
                        onMoved: {
                            const keys = activeFocus
                            const id = field.modelData.id
                            const list = columnsRow
                            host.settings.moveEntry(host.itemKey, id, -1)
                            if (keys) list.refocus(id, "up")
                        }
                    }
                    PanelSettingsFieldArrow {
                        id: downArrow
                        objectName: "down"
                        path: "icons/arrow-down.svg"
                        disabled: field.last
                        onMoved: {
                            const keys = activeFocus
                            const id = field.modelData.id
                            const list = columnsRow
                            host.settings.moveEntry(host.itemKey, id, 1)
                            if (keys) list.refocus(id, "down")
                        }
                    }
                }
            }
        }
    }
}
