import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// The typed path of Qt's own folder dialog, under its path bar: the folder
// shown, which Enter opens when it is one; once typed, Open answers it. A
// path that is no folder says so under the field. Its owner fills the words
// and reads the field.
ColumnLayout {
    property alias label: caption.text
    property alias path: field.text
    property alias problem: note.text
    signal typed(string path)
    // The user changed the path: Open takes it now.
    signal edited()

    objectName: "folder-path-row"
    spacing: 4
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Label {
            id: caption
            objectName: "folder-path-label"
            textFormat: Text.PlainText
        }
        TextField {
            id: field
            objectName: "folder-path-field"
            Layout.fillWidth: true
            selectByMouse: true
            selectionColor: Theme.accent
            selectedTextColor: Theme.textOnAccent
            onAccepted: parent.parent.typed(text)
            onTextEdited: parent.parent.edited()
        }
    }
    Label {
        id: note
        objectName: "folder-path-problem"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        visible: text.length > 0
        wrapMode: Text.Wrap
    }
}
