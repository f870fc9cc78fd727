import QtQuick
import Zyv.Kit

// The library panel's search box: in its header band while the panel sits
// alone, after its tab while it shares a tab group. `inputName` names the
// text input. A query search box: its own frame and the "Search"
// placeholder, so an empty box can be seen and told apart from the band.
Rectangle {
    id: box
    property var panel
    property alias inputName: input.objectName
    height: 24
    radius: 6
    color: Theme.bgInput
    border.width: 1
    border.color: input.activeFocus ? Theme.accent : Theme.border

    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: Theme.text
        selectionColor: Theme.accent
        selectByMouse: true
        font.pixelSize: Theme.fontPx
        text: box.panel ? box.panel.searchText : ""
        onTextEdited: box.panel.editSearch(text)

        Text {
            objectName: "library-search-placeholder"
            anchors.verticalCenter: parent.verticalCenter
            visible: input.text.length === 0
            text: I18n.t("query-search")
            color: Theme.textFaint
            font: input.font
        }
    }
}
