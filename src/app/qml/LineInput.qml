import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// A single-line text input of the app's dialogs; given `completions`, it
// offers them under itself while text is typed.
Rectangle {
    id: box
    property alias text: field.text
    property string placeholder
    property alias echoMode: field.echoMode
    property CompletionMenu completions: null
    // A field in a row of small buttons takes their small text.
    property real textSize: Theme.fontPx
    // A search field keeps Escape, as the kit's search box does: it empties a
    // field holding text (closing its suggestions with it) and never goes on
    // to close the dialog around it.
    property bool searchKeys: false
    readonly property alias inputFocus: field.activeFocus
    signal edited(string text)
    signal accepted()
    function takeFocus() { field.forceActiveFocus() }

    width: parent ? parent.width : 200
    height: 26
    radius: 5
    color: Theme.bgInput
    border.color: field.activeFocus ? Theme.accent : Theme.border
    // Out of focus, a text longer than the field shows from its start with an
    // ellipsis: the input itself, scrolled to its end, would cut the start
    // without a sign. The input still takes the presses, unseen.
    readonly property bool cut: !field.activeFocus && field.echoMode === TextInput.Normal
                                && field.contentWidth > field.width
    TextInput {
        selectionColor: Theme.accent
        selectedTextColor: Theme.textOnAccent
        id: field
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        opacity: box.cut ? 0 : 1
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.text
        font.pixelSize: box.textSize
        clip: true
        selectByMouse: true
        // A tab stop, as the dialogs' buttons are: Tab from the field before
        // lands here, and what is typed next goes in.
        activeFocusOnTab: true
        onTextEdited: {
            box.edited(text)
            if (suggestions.item) suggestions.item.ask()
        }
        onAccepted: box.accepted()
        onActiveFocusChanged: if (!activeFocus && box.completions) box.completions.close()
        // An open menu takes Up, Down, Tab, Enter and Escape first.
        Keys.onPressed: (event) => {
            if (box.searchKeys && event.key === Qt.Key_Escape
                    && (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier) {
                event.accepted = true
                if (box.completions) box.completions.close()
                if (text.length > 0) {
                    text = ""
                    box.edited(text)
                }
                return
            }
            event.accepted = suggestions.item ? suggestions.item.key(event) : false
        }
    }
    // Made only for a field given `completions`: most fields have none, some
    // stand in every row of a list.
    Loader {
        id: suggestions
        active: box.completions !== null
        sourceComponent: CompletionPopup {
            // Placed under the field, as the Loader has no size of its own.
            parent: box
            menu: box.completions
            input: field
            onChosen: (row) => takeRow(row)
            onTaken: box.edited(field.text)
        }
    }
    Text {
        objectName: "line-input-shown"
        textFormat: Text.PlainText
        anchors.fill: field
        verticalAlignment: Text.AlignVCenter
        visible: box.cut
        text: field.text
        elide: Text.ElideRight
        color: field.color
        font: field.font
    }
    Text {
        objectName: "line-input-placeholder"
        textFormat: Text.PlainText
        anchors.fill: field
        verticalAlignment: Text.AlignVCenter
        visible: field.text.length === 0
        text: box.placeholder
        // A hint that is a sentence shrinks to the field before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(box.textSize * 0.7)
        elide: Text.ElideRight
        color: Theme.textFaint
        font.pixelSize: box.textSize
    }
}
