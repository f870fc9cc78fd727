import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// A single-line text input of the app's dialogs; given `completions`, it
// offers them under itself while text is typed.
Rectangle {
    id: box
    property alias text: input.text
    property string placeholder
    property alias echoMode: input.echoMode
    property CompletionMenu completions: null
    readonly property alias inputFocus: input.activeFocus
    signal edited(string text)
    signal accepted()
    function takeFocus() { input.forceActiveFocus() }

    width: parent ? parent.width : 200
    height: 26
    radius: 5
    color: Theme.bgInput
    border.color: input.activeFocus ? Theme.accent : Theme.border
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.text
        font.pixelSize: Theme.fontPx
        clip: true
        selectByMouse: true
        // A tab stop, as the dialogs' buttons are: Tab from the field before
        // lands here, and what is typed next goes in.
        activeFocusOnTab: true
        onTextEdited: {
            box.edited(text)
            suggestions.ask()
        }
        onAccepted: box.accepted()
        onActiveFocusChanged: if (!activeFocus && box.completions) box.completions.close()
        // An open menu takes Up, Down, Tab, Enter and Escape first.
        Keys.onPressed: (event) => { event.accepted = suggestions.key(event) }
    }
    CompletionPopup {
        id: suggestions
        menu: box.completions
        input: input
        onChosen: (row) => takeRow(row)
        onTaken: box.edited(input.text)
    }
    Text {
        objectName: "line-input-placeholder"
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text.length === 0
        text: box.placeholder
        // A hint that is a sentence shrinks to the field before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(Theme.fontPx * 0.7)
        elide: Text.ElideRight
        color: Theme.textFaint
        font.pixelSize: Theme.fontPx
    }
}
