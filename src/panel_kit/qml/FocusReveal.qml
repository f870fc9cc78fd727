import QtQuick
import QtQuick.Window
import Zyv.Kit

// Keeps the control the keys reach in sight: when a tab stop inside
// `flickable`'s content takes the focus, the page scrolls just enough to
// show it with `margin` around it, by the rule the settings pages use, and
// never past the content's end. Put it anywhere in the same window.
Item {
    id: reveal
    property Flickable flickable: null
    property real margin: 8

    function bringIntoView(item) {
        const f = reveal.flickable
        if (!f || !item) return
        let inside = item
        while (inside && inside !== f.contentItem) inside = inside.parent
        if (!inside) return
        const top = item.mapToItem(f.contentItem, 0, 0).y
        const most = Math.max(0, f.contentHeight - f.height)
        f.contentY = Math.min(most, Kit.revealedContentY(f.contentY, f.height, top,
                                                         top + item.height, 0, reveal.margin))
    }

    Connections {
        target: reveal.Window.window
        function onActiveFocusItemChanged() {
            const item = reveal.Window.window.activeFocusItem
            if (item && item.activeFocusOnTab) reveal.bringIntoView(item)
        }
    }
}
