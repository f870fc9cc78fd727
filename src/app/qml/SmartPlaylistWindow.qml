import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The smart-playlist dialog: the heading, the form (name, query with its
// warning, sort with the descending box, limit) beside the preview of the
// matched tracks, and the footer with the hint, Save and Cancel. Enter in
// any field saves through the keymap.
FocusScope {
    id: view
    property var dialog: null

    objectName: "smart-playlist-dialog"
    anchors.fill: parent
    // The form's labels stand in one column as wide as the widest of them is
    // drawn, and never narrower than 64 px: measured on the labels
    // themselves, as the window draws them, so none runs into its field.
    readonly property real labelColumn: Math.ceil(Math.max(64, nameRow.labelWidth,
                                                           queryRow.labelWidth,
                                                           sortRow.labelWidth,
                                                           limitRow.labelWidth))
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgElevated
    }
    KeyContext.context: "SmartPlaylist"
    // While the query's suggestions are open, Enter takes one instead.
    KeyContext.actions: dialog && dialog.completions.open ? [] : ["smart_playlist::Save"]
    KeyContext.onTriggered: (action) => { if (view.dialog) view.dialog.save() }
    Component.onCompleted: nameInput.takeFocus()

    component FormRow: RowLayout {
        property string label
        default property alias control: holder.data
        readonly property real labelWidth: labelText.implicitWidth
        Layout.fillWidth: true
        spacing: 8
        Text {
            id: labelText
            objectName: "form-label"
            textFormat: Text.PlainText
            Layout.preferredWidth: view.labelColumn
            text: parent.label
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx
        }
        Item {
            id: holder
            Layout.fillWidth: true
            Layout.preferredHeight: childrenRect.height
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            objectName: "smart-heading"
            textFormat: Text.PlainText
            Layout.margins: 14
            text: view.dialog ? view.dialog.title : ""
            color: Theme.textBright
            font.pixelSize: Theme.fontPx * 1.2
            font.weight: Font.DemiBold
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            spacing: 16

            // The form keeps its width: a layout fills by default, and would
            // share the room with the preview by their contents, so that the
            // columns moved whenever the matches or their count changed.
            ColumnLayout {
                id: form
                objectName: "smart-form"
                Layout.fillWidth: false
                Layout.preferredWidth: 340
                Layout.minimumWidth: 340
                Layout.maximumWidth: 340
                Layout.fillHeight: true
                spacing: 10
                FormRow {
                    id: nameRow
                    label: Kit.rowTexts("panel-rename-name").label
                    LineInput {
                        id: nameInput
                        objectName: "smart-name"
                        placeholder: Kit.rowTexts("smart-playlist-name-placeholder").label
                        text: view.dialog ? view.dialog.name : ""
                        onEdited: (t) => view.dialog.setName(t)
                    }
                }
                FormRow {
                    id: queryRow
                    label: Kit.rowTexts("smart-playlist-query-label").label
                    LineInput {
                        objectName: "smart-query"
                        placeholder: Kit.rowTexts("smart-playlist-query-label").label
                        searchKeys: true
                        completions: view.dialog ? view.dialog.completions : null
                        text: view.dialog ? view.dialog.query : ""
                        onEdited: (t) => view.dialog.setQuery(t)
                    }
                }
                Text {
                    objectName: "smart-warning"
                    textFormat: Text.PlainText
                    visible: text.length > 0
                    Layout.leftMargin: 72
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: view.dialog ? view.dialog.warning : ""
                    color: Theme.warningText
                    font.pixelSize: Theme.fontPx * 0.85
                }
                FormRow {
                    id: sortRow
                    label: Kit.rowTexts("smart-playlist-sort-label").label
                    Row {
                        // As wide as the other fields: the picker takes what the
                        // descending box leaves, so its choice reads whole.
                        width: parent.width
                        // As tall as the picker from the start: a height the
                        // row only learnt as it placed its children came too
                        // late for the form, which then left the row no
                        // height and the picker below its label.
                        height: Math.max(sortButton.implicitHeight, descendingBox.implicitHeight)
                        spacing: 10
                        PickerButton {
                            id: sortButton
                            objectName: "smart-sort"
                            width: parent.width - (descendingBox.visible ? descendingBox.width + parent.spacing : 0)
                            // In the size of the form's other rows.
                            fontPx: Theme.fontPx
                            caption: view.dialog ? view.dialog.sortLabel : ""
                            onPressed: {
                                if (sortMenu.opened) { sortMenu.close(); return }
                                // Placed as it opens: the form is laid out by now.
                                const at = sortButton.mapToItem(view, 0, sortButton.height + 2)
                                sortMenu.model = view.dialog.sortMenu()
                                sortMenu.x = at.x
                                sortMenu.y = at.y
                                sortMenu.open()
                            }
                        }
                        FocusControl {
                            id: descendingBox
                            objectName: "smart-descending"
                            visible: view.dialog !== null && view.dialog.sorted
                            anchors.verticalCenter: parent.verticalCenter
                            implicitWidth: descendingRow.implicitWidth
                            implicitHeight: descendingRow.implicitHeight
                            onActivated: view.dialog.flipDescending()
                            Row {
                                id: descendingRow
                                spacing: 6
                                CheckBoxMark {
                                    anchors.verticalCenter: parent.verticalCenter
                                    ticked: view.dialog !== null && view.dialog.descending
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: Kit.rowTexts("smart-playlist-descending").label
                                    color: Theme.text
                                    font.pixelSize: Theme.fontPx
                                }
                            }
                        }
                    }
                }
                FormRow {
                    id: limitRow
                    label: Kit.rowTexts("smart-playlist-limit-label").label
                    LineInput {
                        objectName: "smart-limit"
                        placeholder: Kit.rowTexts("smart-playlist-limit-placeholder").label
                        text: view.dialog ? view.dialog.limit : ""
                        onEdited: (t) => view.dialog.setLimit(t)
                    }
                }
                Item { Layout.fillHeight: true }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        textFormat: Text.PlainText
                        text: Kit.rowTexts("smart-playlist-matched-tracks").label
                        color: Theme.textBright
                        font.pixelSize: Theme.fontPx
                        font.weight: Font.DemiBold
                    }
                    Item { Layout.fillWidth: true }
                    Text {
                        objectName: "smart-count"
                        textFormat: Text.PlainText
                        text: view.dialog ? view.dialog.countLine : ""
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.85
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    ListView {
                        id: matches
                        objectName: "smart-matches"
                        anchors.fill: parent
                        visible: view.dialog !== null && view.dialog.matchCount > 0
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: view.dialog ? view.dialog.matches : null
                        reuseItems: true
                        // Titles and artists are outside text: each keeps
                        // to its row's one line, a line break drawn as a
                        // space, cut with "…" as the library's cells are,
                        // the title's room first and the artist after what
                        // the title draws.
                        delegate: Item {
                            id: match
                            required property int index
                            required property string title
                            required property string artist
                            objectName: "smart-match-row-" + index
                            width: ListView.view.width - 12
                            height: 22
                            Text {
                                id: matchTitle
                                objectName: "smart-match-title-" + match.index
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                width: match.width
                                // From the left as the texts of a row read,
                                // whatever the title's own direction.
                                horizontalAlignment: Text.AlignLeft
                                text: Kit.oneLine(match.title)
                                color: Theme.textBright
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: Theme.fontPx
                            }
                            Text {
                                objectName: "smart-match-artist-" + match.index
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                x: Math.ceil(matchTitle.contentWidth) + 12
                                width: Math.max(0, match.width - x)
                                horizontalAlignment: Text.AlignLeft
                                visible: width > 0
                                text: Kit.oneLine(match.artist)
                                color: Theme.textMuted
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: Theme.fontPx
                            }
                        }
                        ScrollBar.vertical: ScrollBar {
                            policy: matches.contentHeight > matches.height ? ScrollBar.AlwaysOn
                                                                           : ScrollBar.AlwaysOff
                        }
                    }
                    Text {
                        objectName: "smart-no-matches"
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        visible: !matches.visible
                        text: Kit.rowTexts("smart-playlist-no-matches").label
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.85
                    }
                }
            }
        }

        Rectangle {
            objectName: "smart-footer"
            Layout.fillWidth: true
            Layout.preferredHeight: buttons.implicitHeight + 16
            color: Theme.bgPanel
            Rectangle { width: parent.width; height: 1; color: Theme.border }
            RowLayout {
                id: buttons
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 8
                Row {
                    objectName: "smart-hint"
                    visible: view.dialog !== null && view.dialog.savable
                    spacing: 4
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: Kit.rowTexts("hint-press").label
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.85
                    }
                    KeyChip {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Kit.rowTexts("hint-key-enter").label
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: Kit.rowTexts("bookmark-hint-after").label
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.85
                    }
                }
                Text {
                    objectName: "smart-name-to-save"
                    textFormat: Text.PlainText
                    visible: view.dialog === null || !view.dialog.savable
                    text: Kit.rowTexts("smart-playlist-name-to-save").label
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.85
                }
                Item { Layout.fillWidth: true }
                DialogIconButton {
                    objectName: "smart-save"
                    label: Kit.rowTexts("bookmark-save").label
                    icon: "icons/check.svg"
                    disabled: view.dialog === null || !view.dialog.savable
                    onActivated: view.dialog.save()
                }
                DialogIconButton {
                    objectName: "smart-cancel"
                    label: Kit.rowTexts("settings-common-cancel").label
                    icon: "icons/close.svg"
                    onActivated: view.dialog.cancel()
                }
            }
        }
    }

    // The sort menu, under its button: the kit's menu: arrows, Enter and Escape work it; the keys go on from
    // the button when it closes.
    PopupMenuSlot {
        id: sortMenu
        objectName: "smart-sort-menu"
        onDismissed: sortButton.forceActiveFocus()
    }
}
