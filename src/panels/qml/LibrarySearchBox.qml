import QtQuick
import Zyv.Kit

// The library panel's search box: in its header band while the panel sits
// alone, after its tab while it shares a tab group. `inputName` names the
// text input.
Rectangle {
    id: box
    property var panel
    property alias inputName: input.objectName
    height: 24
    radius: 4
    color: Theme.bgInput

    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: Theme.text
        font.pixelSize: Theme.fontPx
        text: box.panel ? box.panel.searchText : ""
        onTextEdited: box.panel.editSearch(text)
    }
}
