import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The search panel: one search box writing the shared query's text, and
// the chips of the active facet filters (each with its close mark, then
// the clear chip) beside it or below it.
Rectangle {
    id: view
    property var panel

    objectName: "search-view"
    color: Theme.ground(Theme.bgRoot)

    readonly property bool below: view.panel.chipsBelow
    readonly property Item chips: chipsLoader.item
    readonly property bool chipsShown: !!chips && chips.visible
    // Below: the box and the chips as one column, 4 px apart, centred.
    readonly property real columnHeight: box.height + (chipsShown ? 4 + chips.height : 0)

    Rectangle {
        id: box
        x: 8
        width: view.below || !view.chipsShown ? view.width - 16
                                              : Math.max(0, view.width - 24 - view.chips.width)
        height: 26
        y: view.below ? Math.max(4, (view.height - view.columnHeight) / 2) : (view.height - height) / 2
        radius: 4
        color: Theme.bgInput
        // The box draws no frame of its own here (the panel set it plain).
        SearchBox {
            anchors.fill: parent
            box: view.panel.box
        }
        // Escape in the empty box leaves it for the panel itself.
        Connections {
            target: view.panel.box
            function onBox_event(kind) { if (kind === 3) view.forceActiveFocus() }
        }
    }

    // Inline the chips keep one line at their natural width; below they
    // wrap in the panel's width.
    Loader {
        id: chipsLoader
        x: 8
        sourceComponent: view.below ? belowChips : inlineChips
    }
    Component {
        id: inlineChips
        FilterChips {
            objectName: "search-chips"
            query: view.panel.query
            x: box.width + 8
            y: (view.height - height) / 2
        }
    }
    Component {
        id: belowChips
        FilterChips {
            objectName: "search-chips"
            query: view.panel.query
            width: view.width - 16
            y: box.y + box.height + 4
        }
    }
}
