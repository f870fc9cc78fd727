import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The playlist name dialog: the name, the status line (the Enter hint while
// the name can be saved, the amber reason otherwise) and the footer with
// Save and Cancel. Enter saves through the keymap; no key cancels.
FocusScope {
    id: view
    property var dialog: null

    objectName: "playlist-name-dialog"
    anchors.fill: parent
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgElevated
    }
    KeyContext.context: "PlaylistName"
    KeyContext.actions: ["playlist_create::Save"]
    KeyContext.onTriggered: (action) => { if (view.dialog) view.dialog.save() }
    Component.onCompleted: nameInput.takeFocus()

    // The cover of what plays, behind the content.
    NowPlayingBackdrop {
        objectName: "playlist-backdrop"
        anchors.fill: parent
        art: view.dialog ? view.dialog.nowPlayingArt : null
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 14
            spacing: 10

            LabelledRow {
                label: Kit.rowTexts("panel-rename-name").label
                LineInput {
                    id: nameInput
                    objectName: "playlist-name"
                    placeholder: Kit.rowTexts("playlist-create-placeholder").label
                    text: view.dialog ? view.dialog.name : ""
                    onEdited: (t) => view.dialog.setName(t)
                }
            }
            // The status lines wrap inside the window's width: a line
            // longer than it would widen the dialog past its window, and
            // cut the footer's buttons with it.
            Flow {
                objectName: "playlist-name-hint"
                visible: view.dialog && view.dialog.savable
                Layout.leftMargin: 92
                Layout.fillWidth: true
                spacing: 4
                // The hint and the Save label read in English in every language.
                Text {
                    textFormat: Text.PlainText
                    text: "Press"
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.85
                }
                KeyChip {
                    text: "Enter"
                }
                Text {
                    textFormat: Text.PlainText
                    text: "to save"
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.85
                }
            }
            Text {
                objectName: "playlist-name-not-savable"
                textFormat: Text.PlainText
                visible: !view.dialog || !view.dialog.savable
                Layout.leftMargin: 92
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: Kit.rowTexts("playlist-create-not-savable").label
                color: Theme.warningText
                font.pixelSize: Theme.fontPx * 0.85
            }
            Item { Layout.fillHeight: true }
        }

        Rectangle {
            objectName: "playlist-name-footer"
            Layout.fillWidth: true
            // The top border stands above the 8 px padding, not inside it.
            Layout.preferredHeight: topBorder.height + 8 + buttons.implicitHeight + 8
            color: Theme.bgPanel
            Rectangle {
                id: topBorder
                width: parent.width
                height: 1
                color: Theme.border
            }
            RowLayout {
                id: buttons
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: topBorder.height + 8
                anchors.bottomMargin: 8
                spacing: 8
                Item { Layout.fillWidth: true }
                DialogIconButton {
                    objectName: "playlist-name-save"
                    label: "Save"
                    icon: "icons/check.svg"
                    disabled: !view.dialog || !view.dialog.savable
                    onActivated: view.dialog.save()
                }
                DialogIconButton {
                    objectName: "playlist-name-cancel"
                    label: Kit.rowTexts("settings-common-cancel").label
                    icon: "icons/close.svg"
                    onActivated: view.dialog.cancel()
                }
            }
        }
    }
}
