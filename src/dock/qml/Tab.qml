import QtQuick
import Zyv.Kit

// One tab: its label centred; the selected tab stands out. Three items, as a
// restored layout makes one per panel.
Rectangle {
    id: tab
    property int ix: 0
    property string label
    property bool selected: false
    property color ownBackground: "transparent"
    property color ownText: "transparent"
    property bool ownColors: false

    objectName: "tab-" + ix
    implicitWidth: caption.implicitWidth + 24
    implicitHeight: parent ? parent.height : 30
    color: ownColors ? ownBackground : (selected ? Theme.bgPanel : "transparent")

    Rectangle {
        // The selected tab hides the bar's bottom line under it.
        visible: tab.selected
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 2
        color: Theme.accent
    }

    Text {
        id: caption
        objectName: "tab-label"
        anchors.centerIn: parent
        text: tab.label
        elide: Text.ElideRight
        font.pixelSize: Theme.fontPx
        color: tab.ownColors ? tab.ownText : (tab.selected ? Theme.textBright : Theme.textMuted)
    }
}
