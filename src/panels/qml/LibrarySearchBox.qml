import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The library panel's search box: in its header band while the panel sits
// alone, after its tab while it shares a tab group. The shared search box
// over the panel's box, framed, with the "Search" placeholder, so an empty
// box can be seen and told apart from the band. `inputName` names the text
// input.
Item {
    id: root
    property var panel
    property string inputName
    height: 24

    SearchBox {
        id: search
        anchors.fill: parent
        box: root.panel ? root.panel.searchBox : null
    }
    Binding {
        target: search.input
        property: "objectName"
        value: root.inputName
    }
    Binding {
        when: !!root.panel
        target: root.panel ? root.panel.searchBox : null
        property: "placeholder"
        value: I18n.t("query-search")
    }
}
