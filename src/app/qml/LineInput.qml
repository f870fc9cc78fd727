import QtQuick
import Zyv.Kit

// A single-line text input of the app's dialogs.
Rectangle {
    id: box
    property alias text: input.text
    property string placeholder
    property alias echoMode: input.echoMode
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
        onTextEdited: box.edited(text)
        onAccepted: box.accepted()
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
