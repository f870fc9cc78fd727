import QtQuick
import Zyv.Kit

// The custom controls panel's "Buttons" section: Add Button in the frame's
// header, then one card per button (fold, up, down, delete; when unfolded
// the command and state pickers, the previews and a block per case with
// its icon, colour and tooltip). Everything shown is the panel's editor
// model; every edit goes to the panel, which redraws the strip and this.
SectionFrame {
    id: view
    property var panel: null
    readonly property var model: panel ? panel.editor : ({})

    objectName: "button-editor"
    title: model.title || ""
    icon: model.icon || ""
    trailing: SmallButton {
        objectName: "button-editor-add"
        label: view.model.addLabel || ""
        icon: view.model.addIcon || ""
        onActivated: view.panel.addButton()
    }

    // The fold toggle of that name in the cards as they are now.
    function focusFold(name) {
        const findIn = (item) => {
            if (!item) return null
            if (item.objectName === name) return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findIn(item.children[i])
                if (found) return found
            }
            return null
        }
        for (let i = 0; i < cardRepeater.count; ++i) {
            const fold = findIn(cardRepeater.itemAt(i))
            if (fold) {
                fold.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }
    function ink(name) {
        void Theme.text
        return Theme.token(name)
    }

    Column {
        width: parent.width
        spacing: 12

        Text {
            objectName: "button-editor-empty"
            textFormat: Text.PlainText
            visible: (view.model.emptyText || "").length > 0
            text: view.model.emptyText || ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.8125
            wrapMode: Text.Wrap
            width: parent.width
        }

        Repeater {
            id: cardRepeater
            model: view.model.cards || []
            Rectangle {
                id: card
                required property var modelData
                required property int index
                objectName: modelData.name
                width: parent.width
                height: cardColumn.implicitHeight + 16
                radius: 6
                color: Theme.bgPanel
                border.width: 1
                border.color: Theme.border

                Column {
                    id: cardColumn
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 8

                    // The fold toggle with the title, and the move and
                    // delete buttons at the far end, over the kit's rule.
                    HeaderBar {
                        objectName: "button-head-" + card.modelData.id
                        width: parent.width
                        // A tab stop: Enter or Space folds as a click does,
                        // and the keys stay on the card's header, which is
                        // made again with the new fold.
                        start: FocusControl {
                            objectName: card.modelData.foldName
                            implicitWidth: foldRow.implicitWidth
                            implicitHeight: foldRow.implicitHeight
                            ringRadius: 4
                            onActivated: {
                                // Held here: the card is made again, its
                                // context gone, before the call runs.
                                const editor = view
                                const name = objectName
                                const keys = activeFocus
                                editor.panel.toggleFold(card.modelData.id)
                                if (keys) Qt.callLater(() => editor.focusFold(name))
                            }
                            Row {
                                id: foldRow
                                spacing: 4
                                Icon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    path: card.modelData.chevron
                                    size: 12
                                    color: Theme.textMuted
                                }
                                Text {
                                    objectName: "button-title"
                                    textFormat: Text.PlainText
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: card.modelData.title
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.8125
                                }
                            }
                        }
                        end: Row {
                            spacing: 4
                            IconButton {
                                objectName: "button-move-up"
                                icon: "icons/arrow-up.svg"
                                disabled: !card.modelData.canMoveUp
                                onActivated: view.panel.moveUp(card.index)
                            }
                            IconButton {
                                objectName: "button-move-down"
                                icon: "icons/arrow-down.svg"
                                disabled: !card.modelData.canMoveDown
                                onActivated: view.panel.moveDown(card.index)
                            }
                            IconButton {
                                objectName: "button-delete"
                                icon: "icons/trash-2.svg"
                                onActivated: view.panel.removeButton(card.index)
                            }
                        }
                    }

                    SettingRow {
                        visible: card.modelData.unfolded
                        width: parent.width
                        messageId: "button-editor-action"
                        SearchPicker {
                            pickerId: "button-action"
                            width: 220
                            height: 28
                            label: card.modelData.commandLabel
                            placeholder: view.model.commandSearch || ""
                            emptyText: view.model.commandEmpty || ""
                            current: card.modelData.action.length > 0 ? card.modelData.action
                                                                      : undefined
                            items: view.panel ? view.panel.commandItems : []
                            onChose: (v) => {
                                close()
                                view.panel.pickCommand(card.modelData.id, v)
                            }
                        }
                    }

                    SettingRow {
                        visible: card.modelData.unfolded && card.modelData.stateRow
                        width: parent.width
                        messageId: "button-editor-state"
                        SearchPicker {
                            pickerId: "button-state"
                            width: 220
                            height: 28
                            label: card.modelData.stateLabel
                            emptyText: view.model.commandEmpty || ""
                            current: card.modelData.state
                            items: view.panel ? view.panel.stateItems : []
                            onChose: (v) => {
                                close()
                                view.panel.pickState(card.modelData.id, v === undefined ? "" : v)
                            }
                        }
                    }

                    Column {
                        visible: card.modelData.unfolded && card.modelData.previews.length > 0
                        spacing: 4
                        Text {
                            textFormat: Text.PlainText
                            text: view.model.previewText || ""
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.8125
                        }
                        Row {
                            spacing: 12
                            Repeater {
                                model: card.modelData.previews
                                Column {
                                    id: preview
                                    required property var modelData
                                    objectName: modelData.name
                                    spacing: 2
                                    IconButton {
                                        id: look
                                        objectName: "preview-button"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        icon: ""
                                        Icon {
                                            anchors.centerIn: parent
                                            path: preview.modelData.look.icon
                                            size: 16
                                            color: view.ink(preview.modelData.look.color)
                                        }
                                        Tooltip { text: preview.modelData.look.tip; tipId: "" }
                                        onActivated: view.panel.previewClick(card.modelData.id, look)
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: preview.modelData.label
                                        color: Theme.textMuted
                                        font.pixelSize: Theme.fontPx * 0.75
                                    }
                                }
                            }
                        }
                    }

                    Repeater {
                        model: card.modelData.unfolded ? card.modelData.cases : []
                        Column {
                            id: block
                            required property var modelData
                            required property int index
                            objectName: modelData.name
                            width: cardColumn.width
                            spacing: 6
                            Text {
                                textFormat: Text.PlainText
                                text: block.modelData.title
                                color: Theme.text
                                font.pixelSize: Theme.fontPx * 0.8125
                                font.weight: Font.DemiBold
                            }
                            SettingRow {
                                width: parent.width
                                messageId: "button-editor-icon"
                                SearchPicker {
                                    pickerId: "case-icon"
                                    width: 180
                                    height: 28
                                    label: block.modelData.iconLabel
                                    placeholder: view.model.iconSearch || ""
                                    emptyText: view.model.commandEmpty || ""
                                    current: block.modelData.icon.length > 0 ? block.modelData.icon
                                                                             : undefined
                                    // The kit's shared icon list: found by the
                                    // whole name ("skip-forward") as well.
                                    items: Choices.icons
                                    onChose: (v) => {
                                        close()
                                        view.panel.setCaseIcon(card.modelData.id, block.index, v)
                                    }
                                }
                            }
                            SettingRow {
                                width: parent.width
                                messageId: "button-editor-color"
                                SearchPicker {
                                    pickerId: "case-color"
                                    width: 180
                                    height: 28
                                    label: block.modelData.colorLabel
                                    emptyText: view.model.commandEmpty || ""
                                    current: block.modelData.color
                                    items: view.panel ? view.panel.colorItems : []
                                    onChose: (v) => {
                                        close()
                                        view.panel.setCaseColor(card.modelData.id, block.index, v)
                                    }
                                }
                            }
                            SettingRow {
                                visible: block.modelData.tipInput
                                width: parent.width
                                messageId: "button-editor-tip"
                                Rectangle {
                                    width: 180
                                    height: 24
                                    radius: 6
                                    color: Theme.bgInput
                                    border.width: 1
                                    border.color: tip.activeFocus ? Theme.accent : Theme.border
                                    TextInput {
                                        selectionColor: Theme.accent
                                        selectedTextColor: Theme.textOnAccent
                                        activeFocusOnTab: true
                                        id: tip
                                        objectName: "case-tip"
                                        anchors.fill: parent
                                        anchors.leftMargin: 6
                                        anchors.rightMargin: 6
                                        verticalAlignment: TextInput.AlignVCenter
                                        clip: true
                                        color: Theme.text
                                        selectByMouse: true
                                        font.pixelSize: Theme.fontPx * 0.8125
                                        text: block.modelData.tip
                                        onTextEdited: view.panel.setCaseTip(card.modelData.id,
                                                                            block.modelData.when, text)
                                        onEditingFinished: view.panel.tipDone()
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        anchors.fill: parent
                                        anchors.leftMargin: 6
                                        verticalAlignment: Text.AlignVCenter
                                        visible: tip.text.length === 0
                                        text: view.model.tipPlaceholder || ""
                                        color: Theme.textFaint
                                        font.pixelSize: Theme.fontPx * 0.8125
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
