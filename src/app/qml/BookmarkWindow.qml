import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The bookmark dialog: the name, the position (a new bookmark only), the
// nine swatches and the colour picker, the key hint, and the footer with
// Save and Cancel. Enter saves and Escape cancels through the keymap, so a
// user's rebinding applies here too.
FocusScope {
    id: view
    property var dialog: null

    objectName: "bookmark-dialog"
    anchors.fill: parent
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgElevated
    }
    KeyContext.context: "BookmarkName"
    KeyContext.actions: ["bookmark_dialog::Save", "bookmark_dialog::Cancel"]
    KeyContext.onTriggered: (action) => {
        if (!view.dialog) return
        if (action === "bookmark_dialog::Save") view.dialog.save()
        else view.dialog.cancel()
    }
    Component.onCompleted: nameInput.takeFocus()

    // The cover of what plays, behind the content.
    NowPlayingBackdrop {
        objectName: "bookmark-backdrop"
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
                label: Kit.rowTexts("bookmark-name").label
                LineInput {
                    id: nameInput
                    objectName: "bookmark-name"
                    placeholder: Kit.rowTexts("bookmark-name-placeholder").label
                    text: view.dialog ? view.dialog.name : ""
                    onEdited: (t) => view.dialog.setName(t)
                }
            }
            Text {
                objectName: "bookmark-position"
                textFormat: Text.PlainText
                visible: text.length > 0
                Layout.leftMargin: 92
                text: view.dialog ? view.dialog.positionLine : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx
            }
            LabelledRow {
                label: Kit.rowTexts("bookmark-color").label
                // The nine swatches, then the picker, on one line: the gaps
                // narrow rather than wrap where the label column is wider.
                Row {
                    objectName: "bookmark-colours"
                    spacing: Math.max(0, Math.min(6, (parent.width - 9 * 22 - 26) / 9))
                    Repeater {
                        // By count: the swatches' list is new at every change,
                        // and the swatch holding the keys must outlive it.
                        model: view.dialog ? view.dialog.swatches.length : 0
                        // Tab stops of the kit: Enter or Space chooses as a click does.
                        delegate: FocusControl {
                            required property int index
                            readonly property var modelData: view.dialog.swatches[index]
                            objectName: "bookmark-swatch-" + index
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 22
                            ringRadius: 11
                            onActivated: view.dialog.chooseSwatch(index)
                            Rectangle {
                                anchors.fill: parent
                                radius: 11
                                color: modelData.color.length > 0 ? modelData.color : Theme.accent
                                border.width: 2
                                border.color: modelData.selected
                                              ? Theme.textBright
                                              : Qt.rgba(Theme.border.r, Theme.border.g,
                                                        Theme.border.b, 128 / 255)
                            }
                        }
                    }
                    // A colour of the user's own: the kit's picker, starting
                    // at the bookmark's colour or the accent. Its swatch is
                    // ringed while that colour is none of the nine.
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 26
                        height: 26
                        radius: 6
                        color: "transparent"
                        border.width: view.dialog && view.dialog.customColor ? 2 : 0
                        border.color: Theme.textBright
                        ColorPicker {
                            objectName: "bookmark-color-picker"
                            anchors.centerIn: parent
                            size: 20
                            color: view.dialog && view.dialog.colorText.length > 0
                                   ? view.dialog.colorText : Theme.accent
                            onPicked: (hex) => view.dialog.pickColor(hex)
                            onCleared: view.dialog.chooseSwatch(0)
                        }
                    }
                }
            }
            Row {
                objectName: "bookmark-hint"
                Layout.leftMargin: 92
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: Kit.rowTexts("bookmark-hint-before").label
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.85
                }
                KeyChip {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Kit.rowTexts("bookmark-hint-key").label
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: Kit.rowTexts("bookmark-hint-after").label
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.85
                }
            }
            Item { Layout.fillHeight: true }
        }

        Rectangle {
            objectName: "bookmark-footer"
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
                    objectName: "bookmark-save"
                    label: Kit.rowTexts("bookmark-save").label
                    icon: "icons/check.svg"
                    onActivated: view.dialog.save()
                }
                DialogIconButton {
                    objectName: "bookmark-cancel"
                    label: Kit.rowTexts("settings-common-cancel").label
                    icon: "icons/close.svg"
                    onActivated: view.dialog.cancel()
                }
            }
        }
    }
}
