import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The search panel: one search box writing the shared query's text, and
// the chips of the active facet filters beside it or below it.
Rectangle {
    id: view
    property var panel

    objectName: "search-view"
    color: Theme.ground(Theme.bgRoot)

    Rectangle {
        id: box
        x: 8
        width: view.panel.chipsBelow || !chips.shown ? view.width - 16 : view.width - 24 - chipRow.width
        height: 26
        y: view.panel.chipsBelow && chips.shown ? 4 : (view.height - height) / 2
        radius: 4
        color: Theme.bgInput
        // The box draws no frame of its own here (the panel set it plain).
        SearchBox {
            anchors.fill: parent
            box: view.panel.box
        }
    }

    FilterChipsModel { id: chips; query: view.panel.query }

    Row {
        id: chipRow
        objectName: "search-chips"
        visible: chips.shown
        spacing: 4
        x: view.panel.chipsBelow ? 8 : box.x + box.width + 8
        y: view.panel.chipsBelow ? box.y + box.height + 4 : (view.height - height) / 2
        Repeater {
            model: chips
            Rectangle {
                height: 22; radius: 11
                width: chipText.implicitWidth + 20
                color: Theme.bgControl
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: model.label
                    color: Theme.text
                    font.pixelSize: Theme.fontPx * 0.8
                }
                MouseArea { anchors.fill: parent; onClicked: chips.remove(index) }
            }
        }
    }
}
