import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// A search box: one text input bound to a SearchBox, with its completion
// menu under it. Edits and keys go to the box, which decides; Tab, Up and
// Down go on to the enclosing elements while no menu takes them, Escape
// never does.
Item {
    id: root
    property SearchBoxModel box
    // The one optional value a caller may set on the input (the settings
    // window's); its meaning is the caller's.
    property var inputValue: undefined
    readonly property alias input: input

    objectName: "search-box"
    implicitWidth: 200
    implicitHeight: box && box.inputSize === 2 ? 20 : box && box.inputSize === 1 ? 24 : 28
    KeyContext.context: "SearchInput"
    // A view closed while its input held the keys gives them back: the
    // input's own report may not come while it is torn down.
    Component.onDestruction: if (root.box && input.holding) root.box.focus_reported(false)
    // A box handed over after the view was made (a tab bar sets it once
    // loaded, and again for each tab made active) shows that box's text.
    onBoxChanged: input.adopt()

    Rectangle {
        objectName: "search-frame"
        anchors.fill: parent
        visible: !(root.box && root.box.plain)
        radius: 6
        color: Theme.bgInput
        border.width: 1
        border.color: input.activeFocus ? Theme.accent : Theme.border
    }
    Icon {
        id: glass
        objectName: "search-icon"
        visible: root.box !== null && root.box.searchIcon
        anchors.verticalCenter: parent.verticalCenter
        x: 7
        path: "icons/search.svg"
        size: root.height <= 20 ? 11 : 13
        color: Theme.textMuted
    }
    TextInput {
        selectionColor: Theme.accent
        selectedTextColor: Theme.textOnAccent
        id: input
        objectName: "search-input"
        activeFocusOnTab: true
        anchors.fill: parent
        anchors.leftMargin: glass.visible ? glass.x + glass.width + 5 : 8
        anchors.rightMargin: 8
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: Theme.text
        selectByMouse: true
        font.pixelSize: Theme.fontPx * (root.height <= 20 ? 0.75 : 0.8125)
        property var value: root.inputValue
        function adopt() {
            text = root.box ? root.box.text : ""
            // A request made before this view was.
            if (root.box && root.box.focusPending) forceActiveFocus()
        }
        Component.onCompleted: adopt()
        // A panel made behind a tab or inside a container is built before it
        // sits in the window, and its container may hand the keys to another
        // child as it settles: a request not yet carried out is given again
        // once the input is in the window and shown, and whenever the keys
        // land elsewhere until the input has taken them.
        readonly property bool placed: visible && Window.window !== null
        function carryOut() {
            if (!placed || activeFocus || !root.box || !root.box.focusPending) return
            forceActiveFocus()
            if (activeFocus) return
            // A scope on the way that claims the focus its own scope never
            // handed it (its children were placed out of the window) takes
            // none from forcing: it lets go first, then takes it.
            for (let p = input.parent; p; p = p.parent)
                if (p.focus && !p.activeFocus) p.focus = false
            forceActiveFocus()
        }
        onPlacedChanged: carryOut()
        Connections {
            target: input.placed && root.box && root.box.focusPending ? input.Window.window : null
            function onActiveFocusItemChanged() { Qt.callLater(input.carryOut) }
        }
        onTextEdited: root.box.edited(text, cursorPosition)
        // Whether the last report to the box was that this input holds the keys.
        property bool holding: false
        onActiveFocusChanged: {
            if (!root.box) return
            holding = activeFocus
            root.box.focus_reported(activeFocus)
        }
        Keys.onPressed: (event) => {
            if (!root.box) return
            const plain = (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
            switch (event.key) {
            case Qt.Key_Tab: event.accepted = plain && root.box.tab(); break
            case Qt.Key_Up: event.accepted = root.box.up(); break
            case Qt.Key_Down: event.accepted = root.box.down(); break
            case Qt.Key_Escape: event.accepted = root.box.escape(); break
            case Qt.Key_Return:
            case Qt.Key_Enter: event.accepted = root.box.enter(); break
            default: event.accepted = false
            }
        }
        Text {
            objectName: "search-placeholder"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            visible: input.text.length === 0
            text: root.box ? root.box.placeholder : ""
            color: Theme.textFaint
            font: input.font
        }
    }
    Connections {
        target: root.box
        function onReplace_input(text, cursor) {
            input.text = text
            input.cursorPosition = cursor
        }
        function onFocus_requested() { input.forceActiveFocus() }
        // Escape in an empty box leaves it: the keys go back to the panel
        // and the window around it.
        function onBox_event(kind) { if (kind === 3) input.focus = false }
    }

    // The completion menu, made the first time it opens: most boxes never
    // complete, and the popup machinery loads with the first that does.
    Loader { id: completion }
    Connections {
        target: root.box ? root.box.completions : null
        function onOpen_changed() {
            if (!completion.item && target.open)
                completion.setSource(Qt.resolvedUrl("CompletionPopup.qml"), {
                    parent: root,
                    menu: Qt.binding(() => root.box ? root.box.completions : null),
                    input: input,
                })
        }
    }
    Connections {
        target: completion.item
        function onChosen(row) { root.box.choose(row) }
    }
}
