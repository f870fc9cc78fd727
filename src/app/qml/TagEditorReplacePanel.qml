import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// The find-and-replace panel under the row it works on.
Rectangle {
    id: panel
    // The tag editor's page: its controller and revision.
    required property var page
    readonly property var rows: page.rev >= 0 && page.editor ? page.editor.replaceRows() : []
    // Find and Replace stand in one column as wide as the wider is drawn,
    // and never narrower than 84 px.
    readonly property real labelColumn:
        Math.max(84, Math.ceil(Math.max(findLabel.implicitWidth, withLabel.implicitWidth)))
    width: parent ? parent.width : 400
    implicitHeight: panelColumn.implicitHeight + 16
    radius: 6
    color: "transparent"
    border.color: Theme.border
    ColumnLayout {
        id: panelColumn
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                id: findLabel
                objectName: "replace-label"
                textFormat: Text.PlainText
                Layout.preferredWidth: panel.labelColumn
                text: I18n.t("tags-editor-replace-find")
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 26
                KeyContext.actions: ["tag_editor::Save"]
                KeyContext.onTriggered: (action) => page.editor.applyReplace()
                LineInput {
                    id: findInput
                    objectName: "replace-find"
                    width: parent.width
                    text: page.rev >= 0 && page.editor ? page.editor.findText : ""
                    onEdited: (t) => page.editor.setFindText(t)
                    Component.onCompleted: takeFocus()
                }
            }
            TagTickRow {
                objectName: "replace-regex"
                label: I18n.t("tags-editor-replace-regex")
                ticked: !!page.editor && page.editor.replaceRegex
                onFlipped: page.editor.toggleRegex()
            }
            TagTickRow {
                objectName: "replace-ignore-case"
                label: I18n.t("tags-editor-replace-ignore-case")
                ticked: !!page.editor && page.editor.replaceIgnoreCase
                onFlipped: page.editor.toggleIgnoreCase()
            }
            IconButton {
                objectName: "replace-close"
                icon: "icons/close.svg"
                onActivated: page.editor.closeReplace()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                id: withLabel
                objectName: "replace-label"
                textFormat: Text.PlainText
                Layout.preferredWidth: panel.labelColumn
                text: I18n.t("tags-editor-replace-with")
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 26
                KeyContext.actions: ["tag_editor::Save"]
                KeyContext.onTriggered: (action) => page.editor.applyReplace()
                LineInput {
                    objectName: "replace-with"
                    width: parent.width
                    text: page.rev >= 0 && page.editor ? page.editor.replaceText : ""
                    onEdited: (t) => page.editor.setReplaceText(t)
                }
            }
            SmallButton {
                objectName: "replace-apply"
                label: I18n.t("tags-editor-replace-apply")
                icon: "icons/arrow-down.svg"
                disabled: !(page.rev >= 0 && page.editor && page.editor.canApplyReplace())
                onActivated: page.editor.applyReplace()
            }
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: I18n.t("tags-editor-replace-help")
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
        ListView {
            objectName: "replace-preview"
            visible: panel.rows.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(200, contentHeight)
            clip: true
            model: panel.rows
            delegate: RowLayout {
                width: ListView.view.width
                height: 20
                spacing: 12
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData.old
                    elide: Text.ElideRight
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx
                }
                Text { textFormat: Text.PlainText; text: "→"; color: Theme.textFaint; font.pixelSize: Theme.fontPx }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData.new.length > 0 ? modelData.new : "-"
                    elide: Text.ElideRight
                    color: modelData.new.length > 0 ? Theme.textBright : Theme.textFaint
                    font.pixelSize: Theme.fontPx
                }
            }
        }
        Text {
            objectName: "replace-status"
            textFormat: Text.PlainText
            text: page.rev >= 0 && page.editor ? page.editor.replaceStatus() : ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
    }
}
