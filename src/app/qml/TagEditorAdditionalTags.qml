import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// The tags beyond the standard fields, with the rows the user adds.
Column {
    id: extra
    // The tag editor's page: its controller and revision.
    required property var page
    // "header" (the title row and its rule), "body" (the rows) or "all": the
    // table keeps the header in place above the rows it scrolls.
    property string part: "all"
    readonly property var rows: page.rev >= 0 && page.editor ? page.editor.additionalRows() : []
    readonly property int added: page.rev >= 0 && page.editor ? page.editor.addedCount() : 0
    width: parent ? parent.width : 400
    spacing: 8
    visible: !!page.editor && page.editor.loaded
    RowLayout {
        visible: extra.part !== "body"
        width: parent.width
        spacing: 8
        Row {
            objectName: "additional-toggle"
            spacing: 4
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                path: page.editor && page.editor.additionalExpanded ? "icons/chevron-down.svg" : "icons/chevron-right.svg"
                size: 12
                color: Theme.textMuted
            }
            Text {
                objectName: "additional-title"
                textFormat: Text.PlainText
                text: page.rev >= 0 && page.editor ? page.editor.additionalTitle() : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: page.editor.toggleAdditional() }
        }
        SmallButton {
            objectName: "add-tag"
            label: I18n.t("tags-editor-add-tag")
            icon: "icons/plus.svg"
            disabled: page.busy
            onActivated: page.editor.addTagRow()
        }
        Item { Layout.fillWidth: true }
    }
    Rectangle { visible: extra.part !== "body"; width: parent.width; height: 1; color: Theme.border }
    Column {
        visible: extra.part !== "header" && !!page.editor && page.editor.additionalExpanded
        width: parent.width
        Text {
            textFormat: Text.PlainText
            visible: text.length > 0
            topPadding: 4
            bottomPadding: 4
            text: page.rev >= 0 && page.editor ? page.editor.unreadText() : ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx
        }
        Repeater {
            model: extra.rows.length
            delegate: Column {
                id: tagRow
                required property int index
                readonly property var row: extra.rows[index]
                width: parent.width
                RowLayout {
                    width: parent.width
                    height: 34
                    spacing: 12
                    Text {
                        textFormat: Text.PlainText
                        Layout.preferredWidth: 180
                        text: tagRow.row ? tagRow.row.key : ""
                        elide: Text.ElideRight
                        font.strikeout: tagRow.row !== undefined && tagRow.row.remove
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 26
                        clip: true
                        LineInput {
                            objectName: "tag-value-" + tagRow.index
                            visible: tagRow.row !== undefined && tagRow.row.hasInput
                            enabled: !page.busy && tagRow.row !== undefined && !tagRow.row.remove
                            width: parent.width
                            text: tagRow.row ? tagRow.row.input : ""
                            placeholder: tagRow.row ? tagRow.row.placeholder : ""
                            onEdited: (t) => page.editor.setRowInput(tagRow.index, t)
                        }
                        Text {
                            textFormat: Text.PlainText
                            visible: tagRow.row !== undefined && !tagRow.row.hasInput
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            elide: Text.ElideRight
                            text: tagRow.row ? tagRow.row.summary : ""
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: text.length > 0
                        text: tagRow.row ? tagRow.row.conflict : ""
                        color: Theme.warningText
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: text.length > 0
                        text: tagRow.row ? tagRow.row.partial : ""
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    TagLinkButton {
                        objectName: "remove-tag-" + tagRow.index
                        active: tagRow.row !== undefined && tagRow.row.remove
                        text: I18n.t(active ? "tags-editor-will-remove" : "tags-editor-remove")
                        onClicked: page.editor.toggleRowRemove(tagRow.index)
                    }
                    TagLinkButton {
                        objectName: "replace-tag-" + tagRow.index
                        visible: tagRow.row !== undefined && tagRow.row.canReplace
                        active: page.rev >= 0 && !!page.editor && page.editor.replaceOpen(1, tagRow.index)
                        text: I18n.t("tags-editor-replace")
                        onClicked: page.editor.toggleReplace(1, tagRow.index)
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.border }
                Loader {
                    width: parent.width
                    active: page.rev >= 0 && !!page.editor && page.editor.replaceOpen(1, tagRow.index)
                    visible: active
                    sourceComponent: TagEditorReplacePanel { page: extra.page }
                }
            }
        }
        Repeater {
            model: extra.part === "header" ? 0 : extra.added
            delegate: Column {
                id: addedRow
                required property int index
                readonly property bool marked: page.rev >= 0 && !!page.editor && page.editor.addedRemove(index)
                width: parent.width
                // The input holding the keys is brought into sight once the row has its place.
                onYChanged: page.revealFocus()
                RowLayout {
                    width: parent.width
                    height: 34
                    spacing: 12
                    Item {
                        Layout.preferredWidth: 180
                        Layout.preferredHeight: 26
                        LineInput {
                            id: addedKey
                            objectName: "added-key-" + addedRow.index
                            width: parent.width
                            enabled: !page.busy && !addedRow.marked
                            placeholder: I18n.t("tags-editor-tag-key-placeholder")
                            text: page.rev >= 0 && page.editor ? page.editor.addedKey(addedRow.index) : ""
                            onEdited: (t) => page.editor.setAdded(addedRow.index, t, addedValue.text)
                            Component.onCompleted: takeFocus()
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 26
                        LineInput {
                            id: addedValue
                            objectName: "added-value-" + addedRow.index
                            width: parent.width
                            enabled: !page.busy && !addedRow.marked
                            placeholder: I18n.t("tags-editor-tag-value-placeholder")
                            text: page.rev >= 0 && page.editor ? page.editor.addedValue(addedRow.index) : ""
                            onEdited: (t) => page.editor.setAdded(addedRow.index, addedKey.text, t)
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: text.length > 0
                        text: page.rev >= 0 && page.editor ? page.editor.addedConflict(addedRow.index) : ""
                        color: Theme.warningText
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    // Numbered after the rows read from the files.
                    TagLinkButton {
                        objectName: "remove-tag-" + (extra.rows.length + addedRow.index)
                        active: addedRow.marked
                        text: I18n.t(active ? "tags-editor-will-remove" : "tags-editor-remove")
                        onClicked: page.editor.toggleAddedRemove(addedRow.index)
                    }
                }
                Rectangle { objectName: "added-rule-" + addedRow.index; width: parent.width; height: 1; color: Theme.border }
            }
        }
    }
}
