import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The lyrics editor: the sheet in a multi-line box, the offset nudgers, the
// stamp button with the playing position, and Save.
FocusScope {
    id: view
    property var editor: null

    objectName: "lyrics-editor"
    anchors.fill: parent
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgElevated
    }
    focus: true
    Keys.onEscapePressed: view.editor.cancel()
    // Stamp (Shift+Enter unless rebound) and Save (Ctrl+Enter) come from the
    // keymap, so a user's binding of the stamp applies here.
    KeyContext.context: "LyricsEdit"
    KeyContext.actions: ["lyrics::StampLine", "lyrics_edit::Save"]
    KeyContext.onTriggered: (action) => {
        if (!view.editor) return
        if (action === "lyrics::StampLine") view.editor.stamp()
        else view.editor.save()
    }

    NowPlayingBackdrop {
        objectName: "lyrics-editor-backdrop"
        anchors.fill: parent
        art: view.editor ? view.editor.nowPlayingArt : null
    }

    Connections {
        target: view.editor
        function onTextReplaced(row, column) {
            const keep = sheet.cursorPosition
            sheet.text = view.editor.text
            if (column < 0) {
                sheet.cursorPosition = Math.min(keep, sheet.length)
                return
            }
            const lines = sheet.text.split("\n")
            let at = 0
            for (let i = 0; i < Math.min(row, lines.length - 1); ++i) at += lines[i].length + 1
            sheet.cursorPosition = Math.min(at + column, sheet.length)
        }
    }

    function cursorRow() {
        return sheet.text.substring(0, sheet.cursorPosition).split("\n").length - 1
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    text: Kit.rowTexts("lyrics-edit-section").label
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Item { Layout.fillWidth: true }
                Text {
                    textFormat: Text.PlainText
                    text: Kit.rowTexts("lyrics-edit-offset").label
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Item {
                    Layout.preferredWidth: 56
                    Layout.preferredHeight: 22
                    LineInput {
                        objectName: "lyrics-offset-input"
                        width: parent.width
                        height: 22
                        text: view.editor ? view.editor.offsetText : "0.25"
                        onEdited: (t) => view.editor.offsetText = t
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    text: Kit.rowTexts("lyrics-edit-offset-unit").label
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.75
                }
                IconButton {
                    objectName: "lyrics-nudge-earlier"
                    icon: "icons/chevron-left.svg"
                    disabled: !view.editor || !view.editor.canNudge
                    onActivated: view.editor.nudge(-1)
                }
                IconButton {
                    objectName: "lyrics-nudge-later"
                    icon: "icons/chevron-right.svg"
                    disabled: !view.editor || !view.editor.canNudge
                    onActivated: view.editor.nudge(1)
                }
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.border }
            Text {
                objectName: "lyrics-edit-label"
                textFormat: Text.PlainText
                text: view.editor ? view.editor.label : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.875
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: 6
                border.width: 1
                border.color: Theme.border
                color: Theme.bgMenu
                clip: true
                Flickable {
                    id: flick
                    anchors.fill: parent
                    anchors.margins: 8
                    contentHeight: sheet.implicitHeight
                    clip: true
                    // The line playback has reached, tinted with the accent.
                    Rectangle {
                        objectName: "lyrics-active-line"
                        readonly property int line: view.editor ? view.editor.activeLine : -1
                        visible: line >= 0
                        y: line * sheetMetrics.height
                        width: flick.width
                        height: sheetMetrics.height
                        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 48 / 255)
                    }
                    TextEdit {
                        textFormat: TextEdit.PlainText
                        selectionColor: Theme.accent
                        selectedTextColor: Theme.textOnAccent
                        id: sheet
                        objectName: "lyrics-sheet"
                        width: flick.width
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.875
                        selectByMouse: true
                        focus: true
                        activeFocusOnTab: true
                        readOnly: view.editor === null || !view.editor.loaded
                        onTextChanged: if (view.editor && view.editor.loaded) view.editor.edit(text, view.cursorRow())
                        onCursorPositionChanged: if (view.editor) view.editor.moveCursor(view.cursorRow())
                        Keys.onPressed: (event) => {
                            if (event.key === Qt.Key_Escape) {
                                view.editor.cancel(); event.accepted = true
                            } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                                // Tab moves on to the offset, the chevrons and the
                                // buttons; a sheet has no use for tab characters.
                                const next = sheet.nextItemInFocusChain(event.key === Qt.Key_Tab)
                                if (next) next.forceActiveFocus(Qt.TabFocusReason)
                                event.accepted = true
                            }
                        }
                    }
                    FontMetrics { id: sheetMetrics; font: sheet.font }
                }
            }
            Text {
                objectName: "lyrics-edit-error"
                textFormat: Text.PlainText
                visible: text.length > 0
                text: view.editor ? view.editor.error : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.875
            }
        }

        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.border }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: footerColumn.implicitHeight + 16
            color: Theme.bgPanel
            ColumnLayout {
                id: footerColumn
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 6
                Item {
                    id: aboveSlot
                    visible: !footer.hintBeside && view.editor !== null
                             && view.editor.status.length === 0
                    Layout.fillWidth: true
                    implicitHeight: hint.implicitHeight
                }
            RowLayout {
                id: footer
                // The width the hint needs beside the stamp, status and buttons.
                readonly property real others: stampButton.implicitWidth + saveButton.implicitWidth
                    + cancelButton.implicitWidth + (status.visible ? status.implicitWidth + spacing : 0)
                    + 3 * spacing
                readonly property bool hintBeside: width - others >= hint.implicitWidth
                Layout.fillWidth: true
                spacing: 8
                DialogIconButton {
                    id: stampButton
                    objectName: "lyrics-stamp"
                    label: view.editor ? view.editor.stampLabel : ""
                    icon: "icons/clock.svg"
                    disabled: !(view.editor !== null && view.editor.canStamp)
                    onActivated: view.editor.stamp()
                }
                Text {
                    id: status
                    objectName: "lyrics-edit-status"
                    textFormat: Text.PlainText
                    visible: text.length > 0
                    text: view.editor ? view.editor.status : ""
                    color: Theme.warningText
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Item {
                    id: besideSlot
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                }
                RowLayout {
                    id: hint
                    objectName: "lyrics-edit-hint"
                    // Beside the buttons while the line holds them all, else
                    // on a line of its own above them.
                    parent: footer.hintBeside ? besideSlot : aboveSlot
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    visible: view.editor !== null && view.editor.status.length === 0
                    spacing: 4
                    Text { textFormat: Text.PlainText; text: "Press"; color: Theme.textFaint; font.pixelSize: Theme.fontPx * 0.75 }
                    KeyChip { text: Elements.keyCap("ctrl-enter") }
                    Text { textFormat: Text.PlainText; text: "to save"; color: Theme.textFaint; font.pixelSize: Theme.fontPx * 0.75 }
                    Text {
                        textFormat: Text.PlainText
                        visible: view.editor !== null && view.editor.hasPosition
                        text: Kit.rowTexts("lyrics-edit-hint-or").label
                        color: Theme.textFaint
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    KeyChip {
                        visible: view.editor !== null && view.editor.hasPosition
                        text: Elements.keyCap("shift-enter")
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: view.editor !== null && view.editor.hasPosition
                        text: Kit.rowTexts("lyrics-edit-hint-after-stamp").label
                        color: Theme.textFaint
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
                DialogIconButton {
                    id: saveButton
                    objectName: "lyrics-save"
                    label: "Save"
                    icon: "icons/check.svg"
                    disabled: !(view.editor !== null && view.editor.loaded && !view.editor.saving)
                    onActivated: view.editor.save()
                }
                DialogIconButton {
                    id: cancelButton
                    objectName: "lyrics-edit-cancel"
                    label: Kit.rowTexts("settings-common-cancel").label
                    icon: "icons/close.svg"
                    disabled: !(view.editor !== null && !view.editor.saving)
                    onActivated: view.editor.cancel()
                }
            }
            }
        }
    }
}
