import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A panel's save-as-preset window: the name with the hint on where the
// preset shows up again, the scope, and the footer with the replacement
// warning (or the Enter hint), Save and Cancel. Enter saves through the
// keymap; no key of its own cancels.
FocusScope {
    id: view
    property var dialog: null

    objectName: "panel-save-preset-window"
    anchors.fill: parent
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgElevated
    }
    KeyContext.context: "PanelSavePreset"
    KeyContext.actions: ["panel_settings::SavePreset"]
    KeyContext.onTriggered: (action) => { if (view.dialog) view.dialog.save() }
    Component.onCompleted: nameInput.forceActiveFocus()

    NowPlayingBackdrop {
        objectName: "panel-save-preset-backdrop"
        anchors.fill: parent
        imageId: view.dialog ? view.dialog.backdropId : 0
        Binding on image {
            when: view.dialog !== null
            value: view.dialog ? view.dialog.backdropImage : undefined
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The page scrolls when a large text or a long language makes it
        // taller than the window; the footer stays in sight.
        Flickable {
            objectName: "preset-save-page"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: page.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            ColumnLayout {
                id: page
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 12
                SectionFrame {
                    title: I18n.t("preset-save-name")
                    ColumnLayout {
                        width: parent.width
                        spacing: 4
                        Rectangle {
                            Layout.fillWidth: true
                            height: 26
                            radius: 5
                            color: Theme.bgInput
                            border.color: nameInput.activeFocus ? Theme.accent : Theme.border
                            TextInput {
                                selectionColor: Theme.accent
                                selectedTextColor: Theme.textOnAccent
                                activeFocusOnTab: true
                                id: nameInput
                                objectName: "preset-save-field"
                                anchors.fill: parent
                                anchors.leftMargin: 8
                                anchors.rightMargin: 8
                                verticalAlignment: TextInput.AlignVCenter
                                color: Theme.textBright
                                font.pixelSize: Theme.fontPx * 0.875
                                clip: true
                                selectByMouse: true
                                text: view.dialog ? view.dialog.text : ""
                                onTextEdited: if (view.dialog) view.dialog.edited(text)
                            }
                            Text {
                                objectName: "preset-save-placeholder"
                                textFormat: Text.PlainText
                                anchors.fill: nameInput
                                verticalAlignment: Text.AlignVCenter
                                visible: nameInput.text.length === 0
                                text: view.dialog ? view.dialog.placeholder : ""
                                elide: Text.ElideRight
                                color: Theme.textFaint
                                font.pixelSize: Theme.fontPx * 0.875
                            }
                        }
                        // The menu path with its two entries as chips; it wraps
                        // between words, and the tail's comma stays on the chip.
                        HintLine {
                            objectName: "preset-back-hint"
                            Layout.fillWidth: true
                            fontPx: Theme.fontPx * 0.75
                            segments: [{text: I18n.t("preset-back-from")},
                                       {key: I18n.t("preset-back-add-panel")},
                                       {text: I18n.t("preset-back-then")},
                                       {key: I18n.t("preset-back-presets")},
                                       {text: view.dialog ? view.dialog.backTail : ""}]
                        }
                    }
                }
                ColumnLayout {
                    objectName: "preset-save-scope"
                    Layout.fillWidth: true
                    spacing: 4
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: I18n.t("preset-save-scope")
                            color: Theme.textBright
                            font.pixelSize: Theme.fontPx * 0.875
                        }
                        SegmentedPicker {
                            objectName: "preset-scope"
                            positional: true
                            options: [{label: I18n.t("preset-scope-workspace"), value: 0},
                                      {label: I18n.t("preset-scope-global"), value: 1}]
                            current: view.dialog ? view.dialog.scope : 0
                            onChose: (value) => { if (view.dialog) view.dialog.setScope(value) }
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: I18n.t("preset-save-scope.description")
                        wrapMode: Text.Wrap
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
            }
        }

        Rectangle {
            objectName: "preset-save-footer"
            Layout.fillWidth: true
            // The top border stands above the 8 px padding, not inside it.
            Layout.preferredHeight: topBorder.height + 8 + footer.implicitHeight + 8
            color: Theme.bgPanel
            Rectangle {
                id: topBorder
                width: parent.width
                height: 1
                color: Theme.border
            }
            // The hint stands beside the buttons while one line holds them
            // all, else on its own line above them.
            GridLayout {
                id: footer
                readonly property bool hintAbove: keyHint.visible
                    && keyHint.oneLineWidth + columnSpacing + buttons.implicitWidth > width
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: topBorder.height + 8
                anchors.bottomMargin: 8
                columns: hintAbove ? 1 : 2
                columnSpacing: 8
                rowSpacing: 8
                Text {
                    objectName: "preset-save-warning"
                    textFormat: Text.PlainText
                    visible: view.dialog !== null && view.dialog.warning.length > 0
                    Layout.fillWidth: true
                    text: view.dialog ? view.dialog.warning : ""
                    // The name it ends with is what it is there for: whole,
                    // on as many lines as the room beside the buttons needs.
                    wrapMode: Text.Wrap
                    color: Theme.warningText
                    font.pixelSize: Theme.fontPx * 0.75
                }
                HintLine {
                    id: keyHint
                    objectName: "preset-save-hint"
                    fontPx: Theme.fontPx * 0.875
                    visible: view.dialog === null || view.dialog.warning.length === 0
                    Layout.fillWidth: true
                    segments: [{text: I18n.t("hint-press")}, {key: I18n.t("hint-key-enter")},
                               {text: I18n.t("preset-save-hint-after")}]
                }
                RowLayout {
                    id: buttons
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    spacing: 8
                    DialogIconButton {
                        objectName: "preset-save"
                        textSize: Theme.fontPx * 0.875
                        horizontalPadding: 8
                        label: view.dialog ? view.dialog.saveLabel : ""
                        icon: "icons/download.svg"
                        onActivated: if (view.dialog) view.dialog.save()
                    }
                    DialogIconButton {
                        objectName: "bake-cancel"
                        textSize: Theme.fontPx * 0.875
                        horizontalPadding: 8
                        label: I18n.t("bake-cancel")
                        icon: "icons/close.svg"
                        onActivated: if (view.dialog) view.dialog.cancel()
                    }
                }
            }
        }
    }
}
