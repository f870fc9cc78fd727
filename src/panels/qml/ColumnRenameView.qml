import QtQuick
import Zyv.Kit

// The content of a column's rename window: one field under the section
// title and the note below it. Every edit renames the column at once;
// Enter and Escape close the window.
Rectangle {
    id: view
    property var rename
    objectName: "column-rename"
    color: Theme.bgElevated
    implicitWidth: 380
    implicitHeight: 205

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        Text {
            textFormat: Text.PlainText
            text: view.rename.sectionTitle
            color: Theme.textBright
            font.pixelSize: Theme.fontPx * 0.875
            font.bold: true
        }
        Rectangle {
            width: parent.width; height: 28; radius: 4
            color: Theme.bgInput
            TextInput {
                selectionColor: Theme.accent
                selectedTextColor: Theme.textOnAccent
                activeFocusOnTab: true
                id: input
                objectName: "column-rename-input"
                anchors.fill: parent; anchors.leftMargin: 8
                verticalAlignment: TextInput.AlignVCenter
                color: Theme.textBright
                font.pixelSize: Theme.fontPx * 0.875
                text: view.rename.text
                focus: true
                onTextEdited: view.rename.edited(text)
                Keys.onReturnPressed: Window.window.close()
                Keys.onEnterPressed: Window.window.close()
                Keys.onEscapePressed: Window.window.close()
            }
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.WordWrap
            text: view.rename.note
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
    }
}
