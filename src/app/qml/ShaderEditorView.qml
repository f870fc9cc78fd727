import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The shader editor: the target's title and where its text lives, the code
// beside the reference column, the check's status and the apply notice, and
// the footer with the Ctrl+Enter hint, Apply, Revert and Close, all over the
// now-playing backdrop. The checks and the apply are the controller's.
FocusScope {
    id: view
    property var editor: null

    objectName: "shader-editor"
    anchors.fill: parent
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgElevated
    }
    KeyContext.context: "SearchInput ShaderEditor"
    KeyContext.actions: ["shader_editor::Apply"]
    KeyContext.onTriggered: (action) => { if (view.editor) view.editor.apply() }
    Component.onCompleted: code.forceActiveFocus()
    // Escape leaves only a text without unapplied edits.
    Keys.onEscapePressed: if (view.editor && view.editor.escapeCloses()) view.closeWindow()

    // The signal colours as they read on the window's surface: deep on a
    // light one, where the pale fixed ones fade.
    function toneColor(tone) {
        return tone === "green" ? Theme.okText
             : tone === "red" ? Theme.errorText
             : tone === "amber" ? Theme.warningText : Theme.textFaint
    }
    // A reference row's snippet at the cursor, over the selection.
    function insertSnippet(snippet) {
        if (code.selectionStart !== code.selectionEnd)
            code.remove(code.selectionStart, code.selectionEnd)
        code.insert(code.cursorPosition, snippet)
        code.forceActiveFocus()
    }
    function closeWindow() {
        if (view.Window.window) view.Window.window.close()
    }

    NowPlayingBackdrop {
        objectName: "shader-editor-backdrop"
        anchors.fill: parent
        imageId: view.editor ? view.editor.backdropId : 0
        Binding on image {
            when: view.editor !== null
            value: view.editor ? view.editor.backdropImage : undefined
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Column {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "shader-editor-title"
                textFormat: Text.PlainText
                width: parent.width
                elide: Text.ElideRight
                text: view.editor ? view.editor.title : ""
                color: Theme.textBright
                font.pixelSize: Theme.fontPx
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "shader-editor-origin"
                textFormat: Text.PlainText
                width: parent.width
                elide: Text.ElideMiddle
                text: view.editor ? view.editor.originLine : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.75
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.bgInput
                radius: 6
                border.color: Theme.border
                clip: true
                Flickable {
                    id: flick
                    anchors.fill: parent
                    anchors.margins: 8
                    contentWidth: code.width
                    contentHeight: code.height
                    boundsBehavior: Flickable.StopAtBounds
                    // A line longer than the view scrolls into sight rather
                    // than ending at its edge.
                    ScrollBar.horizontal: ScrollBar {
                        objectName: "shader-editor-hscroll"
                        policy: flick.contentWidth > flick.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
                    ScrollBar.vertical: ScrollBar {
                        policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
                    // The status lines can take room from the code: the
                    // cursor stays in sight.
                    onHeightChanged: ensureVisible(code.cursorRectangle)
                    function ensureVisible(r) {
                        if (contentX >= r.x) contentX = r.x
                        else if (contentX + width <= r.x + r.width) contentX = r.x + r.width - width
                        if (contentY >= r.y) contentY = r.y
                        else if (contentY + height <= r.y + r.height) contentY = r.y + r.height - height
                    }
                    TextEdit {
                        textFormat: TextEdit.PlainText
                        selectionColor: Theme.accent
                        selectedTextColor: Theme.textOnAccent
                        id: code
                        objectName: "shader-editor-code"
                        width: Math.max(flick.width, paintedWidth)
                        height: Math.max(flick.height, paintedHeight)
                        text: view.editor ? view.editor.text : ""
                        color: Theme.text
                        font.family: "monospace"
                        font.pixelSize: Theme.fontPx * 0.85
                        selectByMouse: true
                        persistentSelection: true
                        tabStopDistance: fontMetrics.averageCharacterWidth * 4
                        KeyContext.context: "Input"
                        onTextChanged: if (view.editor) view.editor.edited(text)
                        onCursorRectangleChanged: flick.ensureVisible(cursorRectangle)
                        Keys.onEscapePressed: (event) => {
                            if (view.editor && view.editor.escapeCloses()) view.closeWindow()
                        }
                        FontMetrics {
                            id: fontMetrics
                            font: code.font
                        }
                    }
                }
            }

            Flickable {
                objectName: "shader-editor-hints"
                Layout.preferredWidth: 250
                Layout.fillHeight: true
                clip: true
                contentHeight: hints.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: hints
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: view.editor ? view.editor.reference : []
                        Column {
                            id: section
                            required property var modelData
                            width: hints.width
                            spacing: 2
                            Text {
                                textFormat: Text.PlainText
                                text: section.modelData.title
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontPx * 0.75
                                font.weight: Font.DemiBold
                            }
                            Text {
                                objectName: "shader-editor-signals-empty"
                                textFormat: Text.PlainText
                                visible: section.modelData.empty !== undefined
                                text: visible ? section.modelData.empty : ""
                                color: Theme.textFaint
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                            Repeater {
                                model: section.modelData.rows
                                FocusControl {
                                    id: row
                                    required property var modelData
                                    objectName: modelData.id
                                    width: hints.width
                                    implicitHeight: lines.implicitHeight + 6
                                    onActivated: view.insertSnippet(modelData.snippet)
                                    Rectangle {
                                        anchors.fill: parent
                                        radius: 4
                                        color: row.hovered ? Theme.bgControlHover : "transparent"
                                    }
                                    Column {
                                        id: lines
                                        x: 4
                                        y: 3
                                        width: parent.width - 8 - (meter.visible ? meter.width + 6 : 0)
                                        Text {
                                            textFormat: Text.PlainText
                                            width: parent.width
                                            elide: Text.ElideRight
                                            text: row.modelData.label
                                            color: Theme.textBright
                                            font.pixelSize: Theme.fontPx * 0.75
                                        }
                                        Text {
                                            textFormat: Text.PlainText
                                            width: parent.width
                                            elide: Text.ElideRight
                                            visible: row.modelData.second !== undefined
                                            text: visible ? row.modelData.second : ""
                                            color: Theme.textFaint
                                            font.family: "monospace"
                                            font.pixelSize: Theme.fontPx * 0.7
                                        }
                                        Text {
                                            textFormat: Text.PlainText
                                            width: parent.width
                                            wrapMode: Text.Wrap
                                            visible: row.modelData.third !== undefined
                                            text: visible ? row.modelData.third : ""
                                            color: Theme.textFaint
                                            font.pixelSize: Theme.fontPx * 0.7
                                        }
                                    }
                                    SignalMeter {
                                        id: meter
                                        visible: row.modelData.signal !== undefined
                                        anchors.right: parent.right
                                        anchors.rightMargin: 4
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 60
                                        height: 6
                                        host: visible && view.editor ? view.editor.signalsHost : null
                                        signalId: visible ? row.modelData.signal : ""
                                        fillColor: Theme.accent
                                        trackColor: Theme.bgControl
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Column {
            objectName: "shader-editor-status"
            Layout.fillWidth: true
            // A short window takes its room from the code, never from the
            // error's lines.
            Layout.minimumHeight: implicitHeight
            spacing: 2
            Text {
                objectName: "shader-editor-status-title"
                textFormat: Text.PlainText
                width: parent.width
                text: view.editor ? view.editor.statusTitle : ""
                color: view.toneColor(view.editor ? view.editor.statusTone : "")
                font.pixelSize: Theme.fontPx * 0.8
            }
            Repeater {
                model: view.editor ? view.editor.statusLines : []
                Text {
                    textFormat: Text.PlainText
                    required property string modelData
                    width: parent.width
                    elide: Text.ElideRight
                    text: modelData
                    color: Theme.textFaint
                    font.family: "monospace"
                    font.pixelSize: Theme.fontPx * 0.7
                }
            }
            Text {
                objectName: "shader-editor-notice"
                textFormat: Text.PlainText
                width: parent.width
                visible: text.length > 0
                wrapMode: Text.Wrap
                text: view.editor ? view.editor.applyNotice : ""
                color: Theme.warningText
                font.pixelSize: Theme.fontPx * 0.75
            }
        }

        // The hint stands beside the buttons while one line holds them all,
        // else on its own line above them.
        GridLayout {
            id: footer
            objectName: "shader-editor-footer"
            readonly property bool hintAbove:
                keyHint.oneLineWidth + columnSpacing + buttons.implicitWidth > width
            Layout.fillWidth: true
            columns: hintAbove ? 1 : 2
            columnSpacing: 8
            rowSpacing: 8
            HintLine {
                id: keyHint
                objectName: "shader-editor-hint"
                Layout.fillWidth: true
                fontPx: Theme.fontPx * 0.75
                segments: [{text: I18n.t("shader-editor-hint-press")},
                           {key: Elements.keyCap("ctrl-enter")},
                           {text: I18n.t("shader-editor-hint-apply")}]
            }
            RowLayout {
                id: buttons
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                spacing: 8
                DialogIconButton {
                    objectName: "shader-editor-apply"
                    label: I18n.t("shader-editor-apply")
                    icon: "icons/check.svg"
                    disabled: !view.editor || !view.editor.dirty
                    onActivated: view.editor.apply()
                }
                DialogIconButton {
                    objectName: "shader-editor-revert"
                    label: I18n.t("shader-editor-revert")
                    icon: "icons/refresh-cw.svg"
                    disabled: !view.editor || !view.editor.dirty
                    onActivated: view.editor.revert()
                }
                DialogIconButton {
                    objectName: "shader-editor-close"
                    label: I18n.t("shader-editor-close")
                    icon: "icons/close.svg"
                    onActivated: view.closeWindow()
                }
            }
        }
    }
}
