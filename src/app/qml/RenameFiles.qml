import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The rename window: the pattern with its tokens and the patterns used
// before, the preview of every track, and the footer with the state, Apply
// and Cancel. Enter applies through the keymap (and from the pattern input).
FocusScope {
    id: view
    property var rename: null

    objectName: "rename-files"
    anchors.fill: parent
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgElevated
    }
    KeyContext.context: "RenameFiles"
    KeyContext.actions: ["rename::Apply"]
    KeyContext.onTriggered: (action) => { if (view.rename) view.rename.apply() }
    Component.onCompleted: pattern.input.forceActiveFocus()

    NowPlayingBackdrop {
        objectName: "rename-backdrop"
        anchors.fill: parent
        art: view.rename ? view.rename.nowPlayingArt : null
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            spacing: 12

            SectionFrame {
                title: I18n.t("tags-rename-pattern-section")
                ColumnLayout {
                    width: parent.width
                    spacing: 6
                    PatternField {
                        id: pattern
                        objectName: "rename-pattern"
                        fieldId: "rename-pattern-tokens"
                        Layout.fillWidth: true
                        placeholders: ["%artist%", "%albumartist%", "%album%", "%title%", "%track%",
                                       "%disc%", "%year%", "%date%", "%genre%", "%comment%",
                                       "%station%", "%source%", "%format%"]
                        help: [I18n.t("tags-rename-pattern-help")]
                        input.placeholderText: view.rename ? view.rename.defaultPattern : ""
                        Binding on text {
                            when: view.rename !== null
                            value: view.rename ? view.rename.pattern : ""
                        }
                        Connections {
                            target: pattern.input
                            function onTextEdited() { view.rename.setPattern(pattern.input.text) }
                            function onAccepted() { view.rename.apply() }
                        }
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 6
                        visible: view.rename !== null && view.rename.remembered.length > 0
                        Repeater {
                            model: view.rename ? view.rename.remembered : []
                            // A tab stop with the focus ring that Enter or Space
                            // chooses, as the kit's other controls.
                            delegate: FocusControl {
                                id: chip
                                required property string modelData
                                required property int index
                                objectName: "remembered-" + index
                                width: chipText.implicitWidth + 16
                                height: chipText.implicitHeight + 4
                                onActivated: view.rename.chooseRemembered(index)
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 6
                                    color: chip.hovered ? Theme.bgControlHover : Theme.bgControl
                                }
                                Text {
                                    id: chipText
                                    textFormat: Text.PlainText
                                    anchors.centerIn: parent
                                    text: chip.modelData
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.75
                                }
                            }
                        }
                    }
                }
            }

            SectionFrame {
                id: preview
                title: I18n.t("tags-rename-preview-section")
                Layout.fillHeight: true
                trailing: Text {
                    objectName: "rename-will-move"
                    textFormat: Text.PlainText
                    text: view.rename ? view.rename.countText : ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                }
                ListView {
                    id: list
                    objectName: "rename-preview"
                    width: parent.width
                    height: Math.max(0, preview.height - 30)
                    clip: true
                    model: view.rename ? view.rename.rowModel : null
                    ScrollBar.vertical: ScrollBar {
                        policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
                    delegate: RowLayout {
                        required property int index
                        required property string current
                        required property string outcome
                        required property bool willMove
                        required property int kind
                        objectName: "rename-row-" + index
                        width: ListView.view.width - 12
                        height: 24 * Theme.textScale
                        spacing: 8
                        Text {
                            textFormat: Text.PlainText
                            Layout.preferredWidth: (parent.width - 24) / 2
                            text: current
                            color: Theme.text
                            font.pixelSize: Theme.fontPx * 0.85
                            elide: Text.ElideMiddle
                        }
                        Text {
                            textFormat: Text.PlainText
                            Layout.preferredWidth: 16
                            horizontalAlignment: Text.AlignHCenter
                            text: willMove ? "→" : "·"
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.85
                        }
                        Text {
                            objectName: "rename-outcome-" + index
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: outcome
                            color: kind === 0 ? Theme.textBright : Theme.textFaint
                            font.pixelSize: Theme.fontPx * 0.85
                            elide: Text.ElideMiddle
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "rename-footer"
            Layout.fillWidth: true
            Layout.preferredHeight: footer.implicitHeight + 16
            color: Theme.bgPanel
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.border
            }
            RowLayout {
                id: footer
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 8
                Text {
                    objectName: "rename-progress"
                    textFormat: Text.PlainText
                    visible: view.rename !== null && view.rename.moving
                    text: view.rename ? view.rename.progressText : ""
                    color: Theme.warningText
                    font.pixelSize: Theme.fontPx * 0.85
                }
                Text {
                    objectName: "rename-note"
                    textFormat: Text.PlainText
                    visible: view.rename !== null && !view.rename.moving && view.rename.noteTone > 0
                    Layout.fillWidth: true
                    text: view.rename ? view.rename.note : ""
                    color: view.rename && view.rename.noteTone === 2 ? Theme.errorText : Theme.warningText
                    font.pixelSize: Theme.fontPx * 0.85
                    elide: Text.ElideRight
                }
                HintLine {
                    objectName: "rename-hint"
                    visible: view.rename !== null && !view.rename.moving && view.rename.noteTone === 0
                    segments: [{text: "Press"}, {key: "Enter"}, {text: "to apply"}]
                }
                Item { Layout.fillWidth: true }
                DialogIconButton {
                    objectName: "rename-apply"
                    label: "Apply"
                    icon: "icons/check.svg"
                    disabled: !view.rename || !view.rename.canApply
                    onActivated: view.rename.apply()
                }
                DialogIconButton {
                    objectName: "rename-cancel"
                    label: I18n.t("settings-common-cancel")
                    icon: "icons/close.svg"
                    onActivated: view.rename.cancel()
                }
            }
        }
    }
}
