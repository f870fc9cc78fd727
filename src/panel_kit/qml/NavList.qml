import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// The scrolling list of navigation rows: it fills what its column leaves,
// rows 4 apart, and shows a vertical scroll bar over itself while the rows
// do not fit. `position` is its scroll position, which the owner may read
// or set; it survives changes of the rows. The list is named `listId`. A
// row that takes the focus scrolls into sight. While the bar shows, the rows
// end where it starts, so it covers no label; `barWidth` is the room it
// takes then (none while hidden).
Item {
    id: nav
    property string listId
    property alias position: flick.contentY
    default property alias rows: column.data
    readonly property bool fillsColumn: true
    readonly property real barWidth: bar.visible ? bar.width : 0
    readonly property real ringRoom: 2

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.minimumHeight: 0
    Layout.preferredHeight: 0

    // The clip reaches 2 px past the list on every side, the rows standing
    // where they did: a focused row's ring, 1.5 px outside it, is drawn whole.
    Flickable {
        id: flick
        objectName: nav.listId
        anchors.fill: parent
        anchors.margins: -nav.ringRoom
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * nav.ringRoom
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: nav.ringRoom
            y: nav.ringRoom
            width: flick.width - 2 * nav.ringRoom - nav.barWidth
            spacing: 4
        }

        ScrollBar.vertical: ScrollBar {
            id: bar
            objectName: "nav-scrollbar"
            parent: overlay
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
    }

    Item {
        id: overlay
        anchors.fill: parent
    }

    // A row reached with Tab scrolls into sight: one under the list's end
    // would hold the focus unseen.
    function reveal(item) {
        let inside = item
        while (inside && inside !== column) inside = inside.parent
        if (!inside) return
        const top = item.mapToItem(column, 0, 0).y + nav.ringRoom
        const bottom = top + item.height
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(Math.max(0, flick.contentHeight - flick.height),
                                      bottom - flick.height)
    }
    Connections {
        target: nav.Window.window
        function onActiveFocusItemChanged() {
            const item = nav.Window.window.activeFocusItem
            if (item) nav.reveal(item)
        }
    }
}
