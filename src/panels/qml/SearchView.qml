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
    readonly property Item chips: view.below ? belowLoader.item : inlineLoader.item
    readonly property bool chipsShown: !!chips && chips.visible
    // The box keeps this much of a narrow panel however many chips stand
    // beside it; the chips wrap in what is left.
    readonly property real leastBoxWidth: 160
    // Inline, the room the chips may take: what the box leaves them.
    readonly property real chipsRoom: Math.max(0, view.width - 24 - Math.min(view.leastBoxWidth,
                                                                             view.width - 24))
    readonly property real inlineChipsWidth: chipsShown ? Math.min(Math.ceil(chips.naturalWidth),
                                                                   chipsRoom)
                                                        : 0
    // Below: the box and the chips as one column, 4 px apart, centred.
    readonly property real columnHeight: box.height + (chipsShown ? 4 + chips.height : 0)

    // Shows `item`, a chip that took the keys, in the place that scrolls it.
    function reveal(item) {
        const place = view.below ? column : inlinePlace
        const at = item.mapToItem(place.contentItem, 0, 0)
        if (at.y < place.contentY)
            place.contentY = Math.max(0, at.y - 2)
        else if (at.y + item.height > place.contentY + place.height)
            place.contentY = Math.min(place.contentHeight - place.height,
                                      at.y + item.height + 2 - place.height)
    }

    // The box taking the keys in a scrolled column comes into sight too.
    Connections {
        target: view.Window.window
        function onActiveFocusItemChanged() {
            if (!view.below) return
            for (let i = view.Window.activeFocusItem; i; i = i.parent) {
                if (i === box) {
                    view.reveal(box)
                    return
                }
            }
        }
    }

    // Below, the whole column scrolls when the panel is too low to hold it:
    // every line of chips stays reachable.
    Flickable {
        id: column
        objectName: "search-column"
        anchors.fill: parent
        clip: true
        interactive: view.below && contentHeight > height
        contentWidth: width
        contentHeight: view.below ? Math.max(height, view.columnHeight + 8) : height
        boundsBehavior: Flickable.StopAtBounds

        Rectangle {
            id: box
            x: 8
            width: Math.max(0, view.below || !view.chipsShown
                               ? view.width - 16 : view.width - 24 - view.inlineChipsWidth)
            height: 26
            y: view.below ? Math.max(4, (view.height - view.columnHeight) / 2)
                          : (view.height - height) / 2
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

        // Below the chips wrap in the panel's width, under the box.
        Loader {
            id: belowLoader
            x: 8
            y: box.y + box.height + 4
            active: view.below
            sourceComponent: belowChips
        }
    }

    // Inline the chips follow the box at their one-line width while there is
    // room; past it they wrap, and lines the panel cannot hold scroll.
    Flickable {
        id: inlinePlace
        objectName: "search-chips-place"
        x: 8 + box.width + 8 - 2
        width: view.chipsShown && !view.below ? view.inlineChipsWidth + 4 : 0
        height: Math.min(contentHeight, view.height)
        y: (view.height - height) / 2
        clip: true
        interactive: contentHeight > height
        contentWidth: width
        contentHeight: (view.chipsShown && !view.below ? view.chips.height : 0) + 4
        boundsBehavior: Flickable.StopAtBounds
        // 2 px about the chips keep their focus rings inside the clip.
        Loader {
            id: inlineLoader
            x: 2
            y: 2
            active: !view.below
            sourceComponent: inlineChips
        }
    }

    Component {
        id: inlineChips
        FilterChips {
            objectName: "search-chips"
            query: view.panel.query
            width: view.inlineChipsWidth
            maxChipWidth: view.chipsRoom
            onControlFocused: (control) => view.reveal(control)
            onEmptied: view.forceActiveFocus()
        }
    }
    Component {
        id: belowChips
        FilterChips {
            objectName: "search-chips"
            query: view.panel.query
            width: view.width - 16
            maxChipWidth: view.width - 16
            onControlFocused: (control) => view.reveal(control)
            onEmptied: view.forceActiveFocus()
        }
    }
}
