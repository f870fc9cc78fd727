import QtQuick
import QtQuick.Templates as T
import Zyv.Kit
import Zyv.PanelApi

// The completion menu under a text input: the entries of `menu`, the part
// that matched what was typed in bold, shown while the menu holds entries
// and the input has the focus. A press on an entry emits `chosen`. For an
// input that is not a search box, `ask` and `key` feed its edits and keys to
// the menu and `takeRow` puts a chosen entry in, then emits `taken` (the
// input's own edit signal does not fire for it).
KitPopup {
    id: popup
    property CompletionMenu menu: null
    property Item input: null
    signal chosen(int row)
    signal taken()

    // Asks again for the input's text and cursor (after every edit).
    function ask() { if (menu && input) menu.ask(input.text, input.cursorPosition) }
    // Puts entry `row` (-1: the highlighted one) into the input; false
    // while the menu is closed.
    function takeRow(row) {
        if (!menu || !input) return false
        const got = menu.take(input.text, row)
        if (got.text === undefined) return false
        input.text = got.text
        input.cursorPosition = got.cursor
        popup.taken()
        return true
    }
    // Up and Down move in the open menu, Tab and Enter take its entry,
    // Escape closes it; true when the menu took the key.
    function key(event) {
        if (!menu || !menu.open) return false
        const plain = (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
        switch (event.key) {
        case Qt.Key_Up: return menu.move(-1)
        case Qt.Key_Down: return menu.move(1)
        case Qt.Key_Tab: return plain && takeRow(-1)
        case Qt.Key_Return:
        case Qt.Key_Enter: {
            // An entry that only repeats what was typed completes nothing:
            // the menu closes and Enter goes on to the input, as its owner
            // promises ("Enter applies what you typed").
            const typed = input ? input.text : ""
            return takeRow(-1) && input.text !== typed
        }
        case Qt.Key_Escape: menu.close(); return true
        }
        return false
    }

    objectName: "completion-menu"
    y: parent ? parent.height + 2 : 0
    width: Math.max(parent ? parent.width : 0, 220)
    padding: 4
    visible: menu !== null && menu.open && input !== null && input.activeFocus
    closePolicy: T.Popup.NoAutoClose
    background: Rectangle {
        color: Theme.bgMenuRaw
        border.color: Theme.border
        radius: 6
    }
    contentItem: Column {
        Repeater {
            model: popup.menu
            delegate: Rectangle {
                required property int index
                required property string matched
                required property string rest
                objectName: "completion-" + index
                width: popup.width - 8
                height: 22
                radius: 4
                color: index === popup.menu.highlighted
                       ? Kit.withAlpha(Theme.accent, 0.25) : "transparent"
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 6
                    width: parent.width - 12
                    elide: Text.ElideRight
                    textFormat: Text.StyledText
                    text: "<b>" + esc(parent.matched) + "</b>" + esc(parent.rest)
                    function esc(t) { return t.replace(/&/g, "&amp;").replace(/</g, "&lt;") }
                    color: Theme.text
                    font.pixelSize: Theme.fontPx * 0.8125
                }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: popup.menu.highlight(parent.index)
                    // Taken at the press, with the keys kept in the input:
                    // a press outside a field frees them before a click ends.
                    onPressed: {
                        const field = popup.input
                        popup.chosen(parent.index)
                        if (!field) return
                        field.focus = false
                        field.forceActiveFocus()
                    }
                }
            }
        }
    }
}
