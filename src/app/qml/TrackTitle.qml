import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The track title window: the titled field, the error line, and the footer
// with the Enter hint (or the amber reason) and Save and Cancel. Enter
// saves through the keymap.
FocusScope {
    id: view
    property var titleWindow: null

    objectName: "track-title"
    anchors.fill: parent
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgElevated
    }
    KeyContext.context: "TrackTitle"
    KeyContext.actions: ["track_title::Save"]
    KeyContext.onTriggered: (action) => { if (view.titleWindow) view.titleWindow.save() }
    Component.onCompleted: titleInput.takeFocus()

    NowPlayingBackdrop {
        objectName: "track-title-backdrop"
        anchors.fill: parent
        art: view.titleWindow ? view.titleWindow.nowPlayingArt : null
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            spacing: 8

            SectionFrame {
                title: I18n.t("info-item-title")
                LineInput {
                    id: titleInput
                    objectName: "track-title-input"
                    placeholder: I18n.t("info-item-title")
                    text: view.titleWindow ? view.titleWindow.text : ""
                    onEdited: (t) => view.titleWindow.setText(t)
                }
            }
            Text {
                objectName: "track-title-error"
                textFormat: Text.PlainText
                visible: text.length > 0
                Layout.fillWidth: true
                text: view.titleWindow ? view.titleWindow.error : ""
                color: Theme.warningText
                font.pixelSize: Theme.fontPx * 0.75
                wrapMode: Text.Wrap
            }
            Item { Layout.fillHeight: true }
        }

        Rectangle {
            objectName: "track-title-footer"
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
                HintLine {
                    objectName: "track-title-hint"
                    visible: view.titleWindow !== null && view.titleWindow.savable
                    segments: [{text: "Press"}, {key: "Enter"}, {text: "to save"}]
                }
                // The reason wraps in the room the buttons leave: at its
                // full length it would push Cancel out of the window.
                Text {
                    id: reason
                    objectName: "track-title-reason"
                    textFormat: Text.PlainText
                    visible: !view.titleWindow || !view.titleWindow.savable
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: view.titleWindow && view.titleWindow.saving ? I18n.t("track-title-saving")
                                                                      : I18n.t("track-title-not-savable")
                    color: Theme.warningText
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Item {
                    visible: !reason.visible
                    Layout.fillWidth: true
                }
                DialogIconButton {
                    objectName: "track-title-save"
                    label: "Save"
                    icon: "icons/check.svg"
                    disabled: !view.titleWindow || !view.titleWindow.savable
                    onActivated: view.titleWindow.save()
                }
                DialogIconButton {
                    objectName: "track-title-cancel"
                    label: I18n.t("settings-common-cancel")
                    icon: "icons/close.svg"
                    disabled: view.titleWindow !== null && view.titleWindow.saving
                    onActivated: view.titleWindow.cancel()
                }
            }
        }
    }
}
