import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The cover editor: the four picture slots in two rows, the tracks, and the
// footer with the state, Save and Cancel. A slot's tile replaces its picture
// from an image file; Enter saves through the keymap.
FocusScope {
    id: view
    property var editor: null
    readonly property bool ready: view.editor !== null && !view.editor.reading && !view.editor.saving

    objectName: "cover-editor"
    anchors.fill: parent
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgPanel
    }
    focus: true
    KeyContext.context: "CoverEditor"
    KeyContext.actions: ["cover_editor::Save"]
    KeyContext.onTriggered: (action) => { if (view.editor) view.editor.save() }
    Component.onCompleted: view.forceActiveFocus()

    NowPlayingBackdrop {
        objectName: "cover-editor-backdrop"
        anchors.fill: parent
        art: view.editor ? view.editor.nowPlayingArt : null
    }
    Connections {
        target: view.editor
        function onChooserClosed() { view.forceActiveFocus() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: page
            objectName: "cover-editor-page"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: pageColumn.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: page.contentHeight > page.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            // A control reached with Tab scrolls into sight.
            FocusReveal { flickable: page }

            ColumnLayout {
                id: pageColumn
                x: 12
                y: 12
                width: page.width - 24
                spacing: 20

                SectionFrame {
                    title: I18n.t("cover-editor-section")
                    // A header's button at the title's small text.
                    trailing: SmallButton {
                        objectName: "cover-search-online"
                        visible: view.editor !== null && view.editor.searchOnlineShown
                        label: I18n.t("cover-editor-search-online")
                        icon: "icons/download.svg"
                        disabled: !view.ready
                        onActivated: view.editor.searchOnline()
                    }
                    GridLayout {
                        id: slotGrid
                        readonly property real tileWidth: (width - columnSpacing) / 2
                        width: parent.width
                        columns: 2
                        columnSpacing: 12
                        rowSpacing: 12
                        LayoutRepeater {
                            id: slotRepeater
                            model: view.editor ? view.editor.slotRows : []
                            delegate: ColumnLayout {
                                id: slotBox
                                required property var modelData
                                required property int index
                                objectName: "cover-slot-box-" + index
                                Layout.preferredWidth: slotGrid.tileWidth
                                // A slot whose buttons take a second line leaves the
                                // tile beside it where it was.
                                Layout.alignment: Qt.AlignTop
                                spacing: 6
                                // What the buttons' own line adds below the caption.
                                readonly property real wrapExtra:
                                    captionRow.height - Math.max(slotName.height, buttons.visible ? buttons.height : 0)
                                // The tiles of a row give up the room a line of buttons
                                // takes in either slot, so the row keeps its height and
                                // the track list stays in sight at the window's own size.
                                readonly property real rowExtra: {
                                    const partner = slotRepeater.count > 0 ? slotRepeater.itemAt(slotBox.index ^ 1) : null
                                    return Math.max(slotBox.wrapExtra, partner ? partner.wrapExtra : 0)
                                }
                                // A tab stop with the focus ring that Enter or Space
                                // presses, as the kit's other controls; inert while saving.
                                FocusControl {
                                    id: tile
                                    objectName: "cover-slot-" + index
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: Math.min(slotGrid.tileWidth, 220) - slotBox.rowExtra
                                    disabled: view.editor === null || view.editor.saving
                                    onActivated: view.editor.replaceSlot(slotBox.index)
                                    Rectangle {
                                        anchors.fill: parent
                                        radius: 6
                                        color: "transparent"
                                        border.width: 1
                                        border.color: Theme.border
                                        clip: true
                                        Image {
                                            objectName: "cover-slot-image"
                                            anchors.fill: parent
                                            anchors.margins: 1
                                            visible: slotBox.modelData.tile === "image"
                                            source: slotBox.modelData.image
                                            fillMode: Image.PreserveAspectFit
                                            asynchronous: true
                                            sourceSize.width: 512
                                            sourceSize.height: 512
                                        }
                                        Column {
                                            anchors.centerIn: parent
                                            visible: slotBox.modelData.tile !== "image"
                                            spacing: 6
                                            Icon {
                                                objectName: "cover-slot-icon"
                                                anchors.horizontalCenter: parent.horizontalCenter
                                                path: slotBox.modelData.tile === "remove" ? "icons/trash-2.svg"
                                                                                          : "icons/image.svg"
                                                size: 28
                                                color: Theme.textFaint
                                            }
                                            Text {
                                                objectName: "cover-slot-caption"
                                                textFormat: Text.PlainText
                                                anchors.horizontalCenter: parent.horizontalCenter
                                                text: slotBox.modelData.tile === "remove" ? I18n.t("cover-editor-will-remove")
                                                    : slotBox.modelData.tile === "multiple" ? I18n.t("cover-editor-multiple")
                                                    : I18n.t("cover-editor-none")
                                                color: Theme.textFaint
                                                font.pixelSize: Theme.fontPx * 0.75
                                            }
                                        }
                                        // Along the tile's foot: across the middle it hid an
                                        // empty tile's icon and caption.
                                        Rectangle {
                                            objectName: "cover-slot-replace"
                                            anchors.left: parent.left
                                            anchors.right: parent.right
                                            anchors.bottom: parent.bottom
                                            anchors.margins: 1
                                            height: replaceText.implicitHeight + 12
                                            visible: tile.hovered && !tile.disabled
                                            color: Qt.rgba(Theme.bgRoot.r, Theme.bgRoot.g, Theme.bgRoot.b, 0.8)
                                            Text {
                                                id: replaceText
                                                textFormat: Text.PlainText
                                                anchors.centerIn: parent
                                                text: I18n.t("cover-editor-replace")
                                                color: Theme.textBright
                                                font.pixelSize: Theme.fontPx * 0.875
                                            }
                                        }
                                    }
                                }
                                // The buttons go to a line of their own, together, when the
                                // caption and they do not fit in one: beside them a long
                                // caption had no room left at the window's own width.
                                Flow {
                                    id: captionRow
                                    Layout.fillWidth: true
                                    spacing: 6
                                    Text {
                                        id: slotName
                                        objectName: "cover-slot-name-" + slotBox.index
                                        textFormat: Text.PlainText
                                        width: Math.min(implicitWidth, captionRow.width)
                                        // As tall with its buttons as without them.
                                        height: Theme.fontPx * 0.75 + 12
                                        verticalAlignment: Text.AlignVCenter
                                        text: slotBox.modelData.caption
                                        color: Theme.textMuted
                                        font.pixelSize: Theme.fontPx * 0.75
                                        elide: Text.ElideRight
                                    }
                                    Row {
                                        id: buttons
                                        visible: slotBox.modelData.remove || slotBox.modelData.revert
                                        spacing: 6
                                        SmallButton {
                                            objectName: "cover-slot-remove-" + slotBox.index
                                            visible: slotBox.modelData.remove
                                            label: I18n.t("cover-editor-remove")
                                            icon: "icons/trash-2.svg"
                                            disabled: view.editor === null || view.editor.saving
                                            onActivated: view.editor.removeSlot(slotBox.index)
                                        }
                                        SmallButton {
                                            objectName: "cover-slot-revert-" + slotBox.index
                                            visible: slotBox.modelData.revert
                                            label: I18n.t("cover-editor-revert")
                                            icon: "icons/close.svg"
                                            disabled: view.editor === null || view.editor.saving
                                            onActivated: view.editor.revertSlot(slotBox.index)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                SectionFrame {
                    title: I18n.t("head-piece-tracks")
                    Column {
                        width: parent.width
                        spacing: 2
                        Repeater {
                            model: view.editor ? view.editor.trackRows : []
                            delegate: RowLayout {
                                required property var modelData
                                required property int index
                                objectName: "cover-track-" + index
                                width: parent.width
                                spacing: 8
                                Text {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    text: modelData.label
                                    color: Theme.textBright
                                    font.pixelSize: Theme.fontPx * 0.875
                                    elide: Text.ElideRight
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    visible: modelData.duration.length > 0
                                    text: modelData.duration
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.875
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "cover-editor-footer"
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
                HintLine {
                    objectName: "cover-editor-hint"
                    visible: view.editor !== null && view.editor.showHint
                    segments: [{text: "Press"}, {key: "Enter"}, {text: "to save"}]
                }
                Text {
                    objectName: "cover-editor-status"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: view.editor !== null && !view.editor.showHint
                    text: view.editor ? view.editor.statusText : ""
                    color: Theme.warningText
                    font.pixelSize: Theme.fontPx * 0.75
                    // A file's read error, whole: the footer grows to hold it.
                    wrapMode: Text.Wrap
                }
                Item {
                    Layout.fillWidth: true
                    visible: view.editor !== null && view.editor.showHint
                }
                DialogIconButton {
                    objectName: "cover-editor-save"
                    label: "Save"
                    icon: "icons/check.svg"
                    disabled: !view.ready
                    onActivated: view.editor.save()
                }
                DialogIconButton {
                    objectName: "cover-editor-cancel"
                    label: I18n.t("settings-common-cancel")
                    icon: "icons/close.svg"
                    onActivated: view.editor.cancel()
                }
            }
        }
    }
}
