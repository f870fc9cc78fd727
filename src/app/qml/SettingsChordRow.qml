import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// One action's row on the Keymap page: its label and description, its
// chords as chips with a remove mark each ("Not bound" without any), the
// record and reset buttons (the prompt and Cancel while it records), and
// under it one line per chord another action uses too. Presses go to the
// controller by the item's key.
ColumnLayout {
    id: row
    required property var settings
    required property string itemKey
    required property string label
    required property var description
    required property var extra

    readonly property real small: Theme.fontPx * 0.75
    // The chips and buttons share the name's line while it holds the whole
    // name beside them (measured on the pieces, not on the layout); when it
    // cannot (German at the window's narrowest), they take a line of their
    // own under the name and its description.
    readonly property bool oneLine: nameText.implicitWidth + 8 + tail.implicitWidth <= width + 0.5
    spacing: 4

    GridLayout {
        Layout.fillWidth: true
        columns: row.oneLine ? 2 : 1
        columnSpacing: 8
        rowSpacing: 4
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                id: nameText
                objectName: "chord-row-label"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.label
                elide: Text.ElideRight
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.875
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text.length > 0
                text: row.description !== undefined && row.description !== null
                      ? row.description : ""
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: row.small
            }
        }
        RowLayout {
        id: tail
        objectName: "chord-row-tail"
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        spacing: 8
        Row {
            objectName: "chords"
            spacing: 4
            Text {
                objectName: "not-bound"
                textFormat: Text.PlainText
                visible: row.extra.chips.length === 0
                text: row.extra.notBound
                color: Theme.textFaint
                font.pixelSize: row.small
            }
            Repeater {
                model: row.extra.chips
                Rectangle {
                    id: chip
                    required property var modelData
                    objectName: "chip:" + modelData.chord
                    implicitWidth: chipRow.implicitWidth + 10
                    implicitHeight: chipRow.implicitHeight + 4
                    width: implicitWidth
                    height: implicitHeight
                    radius: 4
                    color: Theme.bgControl
                    border.width: 1
                    border.color: Theme.border
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 4
                        Text {
                            objectName: "chip-text"
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData.text
                            color: Theme.text
                            font.pixelSize: row.small
                        }
                        // A tab stop of its own: Enter or Space removes the
                        // chord as a click does.
                        FocusControl {
                            objectName: "remove-chord"
                            anchors.verticalCenter: parent.verticalCenter
                            implicitWidth: 11
                            implicitHeight: 11
                            ringRadius: 3
                            onActivated: row.settings.press(row.itemKey,
                                                            "remove:" + chip.modelData.chord)
                            Icon {
                                anchors.centerIn: parent
                                path: "icons/close.svg"
                                size: 9
                                color: Theme.textFaint
                            }
                        }
                    }
                }
            }
        }
        Text {
            objectName: "recording"
            textFormat: Text.PlainText
            visible: row.extra.recording
            text: row.extra.recordingText
            color: Theme.text
            font.pixelSize: row.small
        }
        SmallButton {
            objectName: "cancel-recording"
            visible: row.extra.recording
            label: row.extra.cancel
            icon: "icons/close.svg"
            onActivated: row.settings.press(row.itemKey, "cancel")
        }
        IconButton {
            objectName: "add-chord"
            visible: !row.extra.recording
            icon: "icons/plus.svg"
            onActivated: row.settings.press(row.itemKey, "add")
        }
        IconButton {
            objectName: "restore-chords"
            visible: !row.extra.recording
            icon: "icons/refresh-cw.svg"
            disabled: row.extra.atDefaults
            onActivated: row.settings.press(row.itemKey, "restore")
        }
        }
    }
    LayoutRepeater {
        model: row.extra.clashes
        Text {
            textFormat: Text.PlainText
            required property string modelData
            objectName: "clash"
            Layout.fillWidth: true
            text: modelData
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.pixelSize: row.small
        }
    }
}
