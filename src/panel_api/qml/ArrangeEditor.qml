import QtQuick
import QtQuick.Window
import Zyv.Kit
import Zyv.PanelApi

// The arrangement editor: the shown chips row by row above the pool of the
// chips that can still be added. Chips are dragged (a ChipPreview follows
// the pointer) onto another chip (before it), a row's end zone (its end),
// the add-row zone (a new row) or the pool (out of the arrangement); the
// close, plus, remove-row and add-row buttons edit at once. Every edit goes
// to the editor's controller, which hands the whole new arrangement to the
// host. Drop zones take only drags carrying this editor's key.
Item {
    id: root
    property ArrangeEditorModel editor

    objectName: editor ? editor.key : ""
    implicitHeight: body.implicitHeight

    // The rows and the pool are made again with every edit, and the button
    // that had the keys goes with them: the keys pass to the button now at
    // its place in its row (or the pool), else that box's last one; a row
    // gone hands them to the add-row zone, else to the editor's first stop.
    property string refocusBox
    property int refocusAt: -1
    property Item refocusFrom: null
    property bool refocusing: false
    function tabStops(inside) {
        const out = []
        const walk = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible) continue
                if (child.activeFocusOnTab) out.push(child)
                walk(child)
            }
        }
        if (inside) walk(inside)
        return out
    }
    function named(name) {
        const find = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name) return child
                const found = find(child)
                if (found) return found
            }
            return null
        }
        return name.length > 0 ? find(root) : null
    }
    function keepKeys() {
        const focused = root.Window.activeFocusItem
        let box = focused
        while (box && box !== root && !/^arrange-(row-[0-9]+|pool)$/.test(box.objectName))
            box = box.parent
        const inBox = box && box !== root
        root.refocusFrom = focused
        root.refocusing = focused !== null
        root.refocusBox = inBox ? box.objectName : ""
        root.refocusAt = inBox ? root.tabStops(box).indexOf(focused) : -1
    }
    function refocus() {
        if (!root.refocusing) return
        root.refocusing = false
        const from = root.refocusFrom
        root.refocusFrom = null
        // A button still drawn (the add-row zone) keeps them; one whose
        // chip went may hold them until it is deleted.
        if (from && from.activeFocus && root.tabStops(root).indexOf(from) >= 0) return
        const stops = root.tabStops(root.named(root.refocusBox))
        const addRow = root.named("add-row")
        const next = stops.length > 0 ? stops[Math.min(Math.max(root.refocusAt, 0), stops.length - 1)]
                   : addRow && addRow.visible ? addRow : root.tabStops(root)[0]
        if (next) next.forceActiveFocus(Qt.TabFocusReason)
    }
    Connections {
        target: root.editor
        function onRowsChanged() {
            if (root.refocusing) Qt.callLater(root.refocus)
        }
    }

    function highlight(area, alpha) {
        return area.containsDrag ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, alpha)
                                 : "transparent"
    }

    // The drag of one chip: started once the pointer moved a few pixels with
    // the button down, ended by the release with a drop where it is.
    component ChipGrab: MouseArea {
        id: grab
        property bool fromRow: false
        property int row: -1
        property int place: -1  // (a `position` would hide positionChanged)
        property int chip: -1
        property string label
        property string icon
        property bool dragging: false
        property point pressedAt
        // An inline component sees no ids of the file: the editor and its
        // preview come in.
        property Item editorRoot
        property ArrangeEditorModel editorModel
        property ChipPreview dragPreview

        // Under the chip's face, so its button takes its own clicks.
        z: -1
        acceptedButtons: Qt.LeftButton
        cursorShape: dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: (mouse) => { pressedAt = Qt.point(mouse.x, mouse.y) }
        onPositionChanged: (mouse) => {
            const at = mapToItem(editorRoot, mouse.x, mouse.y)
            if (!dragging) {
                if (Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) < 6) return
                dragging = true
                dragPreview.key = editorModel.key
                dragPreview.fromRow = fromRow
                dragPreview.row = row
                dragPreview.position = place
                dragPreview.chip = chip
                dragPreview.label = label
                dragPreview.icon = icon
                dragPreview.x = at.x - dragPreview.width / 2
                dragPreview.y = at.y - dragPreview.height / 2
                dragPreview.Drag.active = true
                return
            }
            dragPreview.x = at.x - dragPreview.width / 2
            dragPreview.y = at.y - dragPreview.height / 2
        }
        onReleased: {
            if (!dragging) return
            dragging = false
            dragPreview.Drag.drop()
            dragPreview.Drag.active = false
        }
        onCanceled: {
            dragging = false
            dragPreview.Drag.active = false
        }
    }

    Column {
        id: body
        width: root.width
        spacing: 4

        ArrangeSectionLabel {
            text: I18n.t("arrange-shown")
        }

        Column {
            id: rowsColumn
            width: root.width
            spacing: 4

            Repeater {
                model: root.editor ? root.editor.rows : []
                ChipRow {
                    id: rowBox
                    required property var modelData
                    required property int index
                    objectName: "arrange-row-" + index
                    width: rowsColumn.width

                    Repeater {
                        id: chipsRepeater
                        model: rowBox.modelData.chips
                        ArrangeChip {
                            id: shown
                            required property var modelData
                            objectName: modelData.name + ":" + modelData.id
                            label: modelData.label
                            icon: modelData.icon
                            color: onChip.containsDrag ? root.highlight(onChip, 0.2) : Theme.bgControl

                            ChipGrab {
                                parent: shown
                                editorRoot: root
                                editorModel: root.editor
                                dragPreview: chipPreview
                                anchors.fill: parent
                                fromRow: true
                                row: shown.modelData.row
                                place: shown.modelData.position
                                label: shown.modelData.label
                                icon: shown.modelData.icon
                            }
                            DropArea {
                                id: onChip
                                parent: shown
                                anchors.fill: parent
                                keys: [root.editor.key]
                                onDropped: (drop) => {
                                    const s = drop.source
                                    root.editor.dropAt(s.key, s.fromRow, s.row, s.position, s.chip,
                                                       shown.modelData.row, shown.modelData.position)
                                }
                            }
                            ChipIconButton {
                                anchors.verticalCenter: parent.verticalCenter
                                icon: "icons/close.svg"
                                onClicked: {
                                    root.keepKeys()
                                    root.editor.removeChip(shown.modelData.row,
                                                           shown.modelData.position)
                                }
                            }
                        }
                    }
                    Rectangle {
                        id: endZone
                        objectName: "arrange-end-" + rowBox.index
                        // The rest of the last line, or a line of its own.
                        readonly property Item lastChip: chipsRepeater.count > 0
                                                     ? chipsRepeater.itemAt(chipsRepeater.count - 1) : null
                        readonly property real room: rowBox.flow.width
                                                     - (lastChip ? lastChip.x + lastChip.width + 4 : 0)
                        width: room >= 24 ? room - (removeRowButton.visible ? 20 : 0) : rowBox.flow.width
                        height: 26
                        radius: 6
                        color: root.highlight(endArea, 0.2)
                        DropArea {
                            id: endArea
                            anchors.fill: parent
                            keys: [root.editor.key]
                            onDropped: (drop) => {
                                const s = drop.source
                                root.editor.dropAt(s.key, s.fromRow, s.row, s.position, s.chip,
                                                   rowBox.index, rowBox.modelData.length)
                            }
                        }
                    }
                    ChipIconButton {
                        id: removeRowButton
                        objectName: "arrange-remove-row-" + rowBox.index
                        visible: rowBox.modelData.removable
                        icon: "icons/close.svg"
                        onClicked: {
                            root.keepKeys()
                            root.editor.removeRow(rowBox.index)
                        }
                    }
                }
            }

            // A tab stop too: Enter or Space adds the row as a click does.
            FocusControl {
                id: addRow
                objectName: "add-row"
                visible: root.editor ? root.editor.canAddRow : false
                width: rowsColumn.width
                height: Math.max(36, addContent.implicitHeight + 8)
                byClick: true
                onActivated: {
                    root.keepKeys()
                    root.editor.addRow()
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    border.width: 1
                    border.color: Theme.border
                    color: addDrop.containsDrag ? root.highlight(addDrop, 0.2)
                                                : addRow.hovered ? Theme.borderLight : "transparent"
                }
                Row {
                    id: addContent
                    anchors.centerIn: parent
                    spacing: 4
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        path: "icons/plus.svg"
                        size: 12
                        color: Theme.textFaint
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: I18n.t("arrange-add-row")
                        color: Theme.textFaint
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
                DropArea {
                    id: addDrop
                    anchors.fill: parent
                    keys: [root.editor ? root.editor.key : ""]
                    onDropped: (drop) => {
                        const s = drop.source
                        root.editor.dropOnAddRow(s.key, s.fromRow, s.row, s.position, s.chip)
                    }
                }
            }
        }

        ArrangeSectionLabel {
            text: I18n.t("arrange-hidden")
        }

        Item {
            width: root.width
            height: poolBox.height
            // Under the pool's chips, which are no drop zones of their own.
            DropArea {
                id: poolDrop
                anchors.fill: parent
                keys: [root.editor ? root.editor.key : ""]
                onDropped: (drop) => {
                    const s = drop.source
                    root.editor.dropOnPool(s.key, s.fromRow, s.row, s.position)
                }
            }
            ChipRow {
                id: poolBox
                objectName: "arrange-pool"
                width: parent.width
                color: root.highlight(poolDrop, 26 / 255)

                Repeater {
                    model: root.editor ? root.editor.pool : []
                    ArrangeChip {
                        id: hidden
                        required property var modelData
                        objectName: modelData.name
                        label: modelData.label
                        icon: modelData.icon
                        dimmed: true

                        ChipGrab {
                            parent: hidden
                            editorRoot: root
                            editorModel: root.editor
                            dragPreview: chipPreview
                            anchors.fill: parent
                            chip: hidden.modelData.chip
                            label: hidden.modelData.label
                            icon: hidden.modelData.icon
                        }
                        ChipIconButton {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "icons/plus.svg"
                            onClicked: {
                                root.keepKeys()
                                root.editor.addFromPool(hidden.modelData.chip)
                            }
                        }
                    }
                }
            }
        }

    }

    ChipPreview {
        id: chipPreview
    }
}
