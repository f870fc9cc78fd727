import QtQuick
import Zyv.Kit

// The library panel's search box and caption after its tab, while it shares
// a tab group; alone, the panel's own band shows them. Empty while neither
// shows.
Row {
    id: bar
    property var panel
    objectName: "library-tab-bar"
    spacing: 8
    height: 24

    LibrarySearchBox {
        objectName: "library-tab-search-box"
        visible: !!bar.panel && bar.panel.searchShown
        anchors.verticalCenter: parent.verticalCenter
        width: 180
        panel: bar.panel
        inputName: "library-tab-search"
    }
    Text {
        objectName: "library-tab-caption"
        textFormat: Text.PlainText
        visible: text.length > 0
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, 240)
        text: bar.panel ? bar.panel.caption : ""
        color: Theme.textMuted
        elide: Text.ElideRight
    }
}
