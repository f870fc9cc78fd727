import QtQuick
import QtQuick.Controls
import Zyv.Kit

// The workspace's one modal dialog over the whole window: a 40 % black scrim
// and a 320 px card (wider when its button row needs it) with the title, the
// body lines (or the name input), the overlay-shader hint row and the
// buttons. The card takes Enter and Escape while it has the focus; the input
// confirms with its own Enter.
Item {
    id: overlay
    property var workspace
    property Item returnFocus
    readonly property var dialog: workspace.dialog
    readonly property bool open: dialog !== undefined && dialog !== null

    objectName: "workspace-dialog-overlay"
    visible: open
    // The window gives the keys back to where they were before it opened.
    readonly property bool modalLayer: true

    function saveAction() {
        for (var i = 0; i < dialog.buttons.length; ++i)
            if (dialog.buttons[i].primary)
                return dialog.buttons[i].action
        return 0
    }
    // Whether the keys are nowhere of their own: on the overlay, in it or
    // on a scope around it.
    function keysLeftHere() {
        const f = overlay.Window.activeFocusItem
        if (!f) return true
        for (let i = f; i; i = i.parent) if (i === overlay) return true
        for (let i = overlay.parent; i; i = i.parent) if (i === f) return true
        return false
    }
    function takeFocus() {
        if (!open) {
            // The window may have given them back already, to where they
            // were before it opened.
            if (returnFocus && keysLeftHere()) returnFocus.forceActiveFocus()
            return
        }
        if (dialog.hasInput)
            input.forceActiveFocus()
        else
            card.forceActiveFocus()
    }
    onDialogChanged: Qt.callLater(takeFocus)

    Rectangle {
        objectName: "dialog-scrim"
        anchors.fill: parent
        color: "#66000000"
        // Modal: nothing under the scrim takes the pointer, its hover or
        // its wheel; a press on it gives the keys back to the card once the
        // press has moved them (else a name typed next went nowhere).
        MouseArea {
            objectName: "dialog-scrim-area"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onPressed: Qt.callLater(overlay.takeFocus)
            onWheel: (wheel) => { wheel.accepted = true }
        }
    }

    Item {
        id: card
        objectName: "workspace-dialog"
        anchors.centerIn: parent
        // The button row never wraps, so it sets the least width.
        width: Math.max(320, buttons.implicitWidth + 24)
        height: column.implicitHeight + 24
        KeyContext.context: overlay.open && overlay.dialog.hasInput ? "SearchInput" : ""
        // Tab goes round the input and the buttons, never to the panels behind.
        KeyContext.modal: true
        Keys.onPressed: (event) => {
            event.accepted = overlay.open && overlay.workspace.dialogKey(event.key, event.modifiers)
        }

        KitShadow {
            radius: 6
        }
        Rectangle {
            objectName: "dialog-card"
            anchors.fill: parent
            radius: 6
            color: Theme.bgMenuRaw
            border.width: 1
            border.color: Theme.borderLight
        }

        Column {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 12

            Text {
                objectName: "dialog-title"
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.Wrap
                text: overlay.open ? overlay.dialog.title : ""
                color: Theme.textBright
                font.pixelSize: Theme.fontPx
            }

            Repeater {
                model: overlay.open ? overlay.dialog.lines : []
                delegate: Column {
                    required property string modelData
                    required property int index
                    width: column.width
                    spacing: 12
                    Text {
                        objectName: "dialog-line:" + index
                        textFormat: Text.PlainText
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: modelData
                        // Body text, read at 4.5 to 1 in every look: what
                        // the question replaces and how to undo it.
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    HintLine {
                        objectName: "dialog-shader-hint"
                        visible: overlay.dialog.hint && index === overlay.dialog.hintAfter
                        width: parent.width
                        color: Theme.text
                        fontPx: Theme.fontPx * 0.75
                        segments: (overlay.dialog.hintParts || []).map(
                                      (part) => part.chip ? {key: part.text} : {text: part.text})
                    }
                }
            }

            TextField {
                selectionColor: Theme.accent
                selectedTextColor: Theme.textOnAccent
                id: input
                objectName: "dialog-input"
                visible: overlay.open && overlay.dialog.hasInput
                width: parent.width
                placeholderText: overlay.open ? overlay.dialog.placeholder : ""
                font.pixelSize: Theme.fontPx
                onTextEdited: overlay.workspace.setDialogInput(text)
                // The input's own Enter, taken here: a field lets the key go on
                // after it confirms, and the card would then answer the
                // overwrite question the save has just turned into.
                Keys.onReturnPressed: (event) => {
                    event.accepted = true
                    overlay.workspace.dialogAction(overlay.saveAction())
                }
                Keys.onEnterPressed: (event) => {
                    event.accepted = true
                    overlay.workspace.dialogAction(overlay.saveAction())
                }
                Keys.onEscapePressed: (event) => {
                    event.accepted = overlay.workspace.dialogKey(Qt.Key_Escape, event.modifiers)
                }
                Connections {
                    target: overlay
                    function onOpenChanged() {
                        if (!overlay.open)
                            input.text = ""
                    }
                }
            }

            Row {
                id: buttons
                objectName: "dialog-buttons"
                anchors.right: parent.right
                spacing: 8
                Repeater {
                    model: overlay.open ? overlay.dialog.buttons : []
                    delegate: DialogButton {
                        required property var modelData
                        label: modelData.label
                        primary: modelData.primary
                        onActivated: overlay.workspace.dialogAction(modelData.action)
                    }
                }
            }
        }
    }
}
