import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// A numeric setting: the slider strip and beside it a value box with the
// readout. A left press on the box, or Enter or Space on it once Tab has
// reached it, turns it into a text field in place;
// Enter applies what was typed (through `parser` and `toPosition`, at most
// `entryLimit`); Escape, losing the focus or a press anywhere outside the
// field drops it. The strip and the typed entry both report through `moved`. The host
// view owns `edit`, shared by all its rows, so one box is edited at a time.
RowLayout {
    id: row
    property StripGesture gesture: StripGesture {}
    property InlineEditor edit: null
    property string readout
    property string editText
    property bool fill: false
    property real fraction: 0
    property real entryLimit: 1
    property real step: 0.01
    property string parser: "decimal"
    property var toPosition: function (n) { return n }
    /// The readout's size; a host whose other rows read smaller matches them.
    property real readoutPx: Theme.fontPx
    /// Every readout the row may show: the value box keeps the width of the
    /// widest, so the strip neither moves under a drag nor starts elsewhere
    /// than its neighbours' whose readouts differ.
    property var readoutSamples: []
    readonly property real widestReadout: {
        // Read again when the font changes: the measure alone does not say so.
        void readoutMetrics.font
        let widest = 0
        for (const text of readoutSamples)
            widest = Math.max(widest, readoutMetrics.advanceWidth(text))
        return Math.ceil(widest)
    }
    /// The idle box's width; the field, 60 px, stands at its right end, so
    /// the strip keeps its place when the field opens.
    readonly property real boxWidth: Math.max(60, readoutText.implicitWidth, widestReadout)
    signal moved(real position)

    readonly property string key: gesture.key
    readonly property bool editing: edit !== null && edit.editingKey === key
    property real editorId: 0

    spacing: 8
    Layout.fillWidth: fill

    // A row torn down with its field open (its window closed) ends the edit
    // unapplied: the editor may outlive the view, and a row drawn later
    // must show its value again.
    Component.onDestruction: {
        if (edit && editorId !== 0 && edit.editorId === editorId) edit.close()
    }

    function startEditing() {
        if (!edit) return
        editor.active = true
        editorId = edit.start(key)
        const field = editor.item.field
        field.text = editText
        field.selectAll()
        field.forceActiveFocus(Qt.MouseFocusReason)
    }
    function fieldEvent(kind) {
        if (!edit || !editor.item) return
        const position = edit.event(editorId, kind, editor.item.field.text, parser, entryLimit,
                                    toPosition)
        if (position !== undefined) row.moved(position)
        // A closed field is hidden, and a hidden item keeps the keyboard focus
        // it had: keys typed next would go into it, and the next press on the
        // box would find it focused already and lose it. Give the focus back
        // to the scope around the row.
        if (!row.editing) {
            editor.item.field.focus = false
            editor.focus = false
            // Enter leaves the keys on the box, so Tab goes on from the row.
            if (kind === "enter") valueBox.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    function cancelEditing() {
        if (!edit || !editor.item) return
        if (row.editing) edit.close()
        editor.item.field.focus = false
        editor.focus = false
        valueBox.forceActiveFocus(Qt.TabFocusReason)
    }

    SliderStrip {
        id: strip
        gesture: row.gesture
        fraction: row.fraction
        step: row.step
        fill: row.fill
        onMoved: (position) => row.moved(position)
    }

    FocusControl {
        id: valueBox
        objectName: "value-box"
        visible: !row.editing
        cursorShape: Qt.IBeamCursor
        onActivated: row.startEditing()
        Layout.minimumWidth: 60
        Layout.preferredWidth: row.boxWidth
        Layout.preferredHeight: 22
        Rectangle {
            objectName: "value-box-background"
            anchors.fill: parent
            radius: 6
            color: valueBox.hovered ? Theme.bgControl : "transparent"
        }
        Text {
            id: readoutText
            objectName: "readout"
            textFormat: Text.PlainText
            anchors.fill: parent
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            text: row.readout
            color: Theme.textMuted
            font.pixelSize: Math.round(row.readoutPx)
        }
        FontMetrics {
            id: readoutMetrics
            font: readoutText.font
        }
    }

    Item {
        id: editorBox
        objectName: "editor-box"
        visible: row.editing
        Layout.leftMargin: row.boxWidth - 60
        Layout.preferredWidth: 60
        Layout.minimumWidth: 60
        Layout.maximumWidth: 60
        Layout.preferredHeight: 22

        // The field is made at the first edit and kept: most rows are
        // never typed into, and a page holds many.
        Loader {
            id: editor
            anchors.fill: parent
            active: false
            sourceComponent: Item {
                property alias field: field
                // Where the field is in the window, kept as the page scrolls.
                EditorBounds {
                    anchors.fill: parent
                    edit: row.edit
                    active: row.editing
                }

                TextField {
                    selectionColor: Theme.accent
                    selectedTextColor: Theme.textOnAccent
                    id: field
                    objectName: "value-field"
                    anchors.fill: parent
                    padding: 2
                    leftPadding: 4
                    rightPadding: 4
                    font.pixelSize: Theme.fontPx * 0.875
                    onAccepted: row.fieldEvent("enter")
                    // Escape ends the edit alone: taken here, it would
                    // otherwise reach the window and close it with the typing
                    // lost. The keys stay on the box, so a second Escape
                    // goes on to the window.
                    Keys.onEscapePressed: (event) => {
                        event.accepted = true
                        row.cancelEditing()
                    }
                    onActiveFocusChanged: if (!activeFocus) row.fieldEvent("focusLost")

                    // The field's right and bottom edges (x + width, y + height)
                    // are the field's too: a press there keeps the edit instead
                    // of reaching what lies beyond. It sits inside the field,
                    // under its text (z below it), so the window's focus rule
                    // sees a press on the focused field and leaves the focus.
                    MouseArea {
                        objectName: "value-field-edge"
                        z: -1
                        x: 0
                        y: 0
                        width: parent.width + 1
                        height: parent.height + 1
                        acceptedButtons: Qt.AllButtons
                        onPressed: field.forceActiveFocus(Qt.MouseFocusReason)
                    }
                }

                PressWatcher {
                    active: row.editing
                    onPressed: (x, y, button) => {
                        if (row.edit && row.edit.editingKey === row.key && !row.edit.editorHit(x, y))
                            row.edit.close()
                    }
                }
            }
        }
    }
}
