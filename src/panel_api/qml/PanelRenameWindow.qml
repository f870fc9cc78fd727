import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A panel's rename window: the name field (each edit renames the panel),
// its note, and the footer with the Enter hint, Rename and Cancel. Enter
// closes through the keymap; no key of its own cancels.
FocusScope {
    id: view
    property var dialog: null

    objectName: "panel-rename-window"
    anchors.fill: parent
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgElevated
    }
    KeyContext.context: "PanelRename"
    KeyContext.actions: ["panel_settings::Rename"]
    KeyContext.onTriggered: (action) => { if (view.dialog) view.dialog.close() }
    Component.onCompleted: nameInput.forceActiveFocus()

    NowPlayingBackdrop {
        objectName: "panel-rename-backdrop"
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

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            SectionFrame {
                x: 12
                y: 12
                width: parent.width - 24
                title: I18n.t("panel-rename-name")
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
                            objectName: "panel-rename-field"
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
                            objectName: "panel-rename-placeholder"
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
                    Text {
                        objectName: "panel-rename-note"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: I18n.t("panel-rename-note")
                        wrapMode: Text.Wrap
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
            }
        }

        Rectangle {
            objectName: "panel-rename-footer"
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
                HintLine {
                    id: keyHint
                    objectName: "panel-rename-hint"
                    fontPx: Theme.fontPx * 0.875
                    Layout.fillWidth: true
                    segments: [{text: I18n.t("hint-press")}, {key: I18n.t("hint-key-enter")},
                               {text: I18n.t("panel-rename-hint-after")}]
                }
                RowLayout {
                    id: buttons
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    spacing: 8
                    DialogIconButton {
                        objectName: "panel-rename"
                        textSize: Theme.fontPx * 0.875
                        horizontalPadding: 8
                        label: I18n.t("panel-rename")
                        icon: "icons/check.svg"
                        onActivated: if (view.dialog) view.dialog.close()
                    }
                    DialogIconButton {
                        objectName: "bake-cancel"
                        textSize: Theme.fontPx * 0.875
                        horizontalPadding: 8
                        label: I18n.t("bake-cancel")
                        icon: "icons/close.svg"
                        onActivated: if (view.dialog) view.dialog.close()
                    }
                }
            }
        }
    }
}
