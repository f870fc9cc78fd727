import QtQuick
import Zyv.Kit

// One tab: prefix, label, suffix in a row; the selected tab stands out.
Rectangle {
    id: tab
    property int ix: 0
    property string label
    property bool selected: false
    property color ownBackground: "transparent"
    property color ownText: "transparent"
    property bool ownColors: false
    property alias prefix: prefixSlot.data
    property alias suffix: suffixSlot.data

    objectName: "tab-" + ix
    implicitWidth: row.implicitWidth + 24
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

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Row { id: prefixSlot; anchors.verticalCenter: parent.verticalCenter }
        Text {
            objectName: "tab-label"
            anchors.verticalCenter: parent.verticalCenter
            text: tab.label
            elide: Text.ElideRight
            font.pixelSize: Theme.fontPx
            color: tab.ownColors ? tab.ownText : (tab.selected ? Theme.textBright : Theme.textMuted)
        }
        Row { id: suffixSlot; anchors.verticalCenter: parent.verticalCenter }
    }
}
