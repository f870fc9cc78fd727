import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The queue panel: the playing line, then the album headings and entry
// lines (one pitch, so the list places them exactly), or a short message.
Rectangle {
    id: view
    property var panel
    // Whether the view is on screen, as its panel needs to know: a panel not
    // shown (a tab behind another, a hidden window) leaves its rows for the
    // shared query until it shows.
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
                                     && Window.visibility !== Window.Minimized
    function reportShown(shown) { if (view.panel && view.panel.setShown) view.panel.setShown(view, shown) }
    onOnScreenChanged: reportShown(onScreen)
    onPanelChanged: reportShown(onScreen)
    Component.onCompleted: reportShown(onScreen)
    Component.onDestruction: reportShown(false)
    readonly property real pitch: 30 * Theme.textScale
    // The entry line that would take the entries being dragged; -1 for none.
    property int dropRow: -1
    // Set by Escape during a drag of lines: its release then moves nothing.
    property bool dragCancelled: false

    objectName: "queue-view"
    color: Theme.ground(Theme.bgRoot)
    focus: true
    // A list is a tab stop, as the library and the filter panel are.
    activeFocusOnTab: true

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Escape && dragChip.visible) {
            view.dragCancelled = true
            view.dropRow = -1
            dragChip.visible = false
            event.accepted = true
            return
        }
        // Shift+F10 and the Menu key: the menu of the row last pressed,
        // under it, as a right press there gives; with none the key goes on
        // to the group, which opens the panel's.
        if (OpenMenus.asksMenu(event.key, event.modifiers)) {
            const row = view.panel.keyMenuRow()
            event.accepted = row >= 0
            if (row < 0) return
            const line = list.itemAtIndex(row)
            const top = line ? line.mapToItem(list, 0, 0).y : -1
            const at = line && top >= 0 && top + line.height <= list.height
                     ? line.mapToItem(view, 24, line.height) : list.mapToItem(view, 8, 8)
            menu.model = view.panel.rowMenu(row)
            menu.x = at.x; menu.y = at.y
            menu.open()
            return
        }
        const names = {[Qt.Key_Escape]: "escape", [Qt.Key_Delete]: "delete",
                       [Qt.Key_Backspace]: "backspace", [Qt.Key_A]: "a"}
        const ctrl = (event.modifiers & Qt.ControlModifier) !== 0
        event.accepted = view.panel.keyDown(names[event.key] || "", ctrl)
    }

    // Files from outside, and tracks dragged from another panel; where they
    // land in the list does not matter.
    DropArea {
        id: drops
        objectName: "queue-drop"
        anchors.fill: parent
        keys: ["text/uri-list", TrackCells.dragMime]
        // The line under the drag, tinted while it hovers.
        property int hoverRow: -1
        onPositionChanged: (drag) => {
            const at = mapToItem(list.contentItem, drag.x, drag.y)
            hoverRow = list.indexAt(at.x, at.y)
        }
        onExited: hoverRow = -1
        onDropped: (drop) => {
            hoverRow = -1
            if (drop.formats.indexOf(TrackCells.dragMime) >= 0)
                view.panel.dropTrackData(drop.getDataAsString(TrackCells.dragMime))
            else if (drop.hasUrls)
                view.panel.dropUrls(drop.urls)
            drop.accept()
        }
    }

    KitTextField {
        id: search
        objectName: "queue-search"
        visible: view.panel.searchShown
        width: parent.width; height: visible ? 28 : 0
        font.pixelSize: Theme.fontPx
        placeholderText: I18n.t("query-search")
        text: view.panel.searchText
        onTextEdited: view.panel.setSearchText(text)
        // Escape stays in the box: it empties a box holding text, and an
        // empty box hands the keys back to the list.
        Keys.onEscapePressed: {
            if (text !== "") view.panel.setSearchText("")
            else view.forceActiveFocus()
        }
        // A hidden field would keep the keyboard and take what is typed
        // unseen: the panel's keys have it instead.
        onVisibleChanged: if (!visible && activeFocus) view.forceActiveFocus()
    }

    // Where no entry line takes it (the playing line, a heading, the space
    // below the lines, an empty queue) a right press opens the panel's menu.
    MouseArea {
        anchors.top: search.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => {
            view.forceActiveFocus()
            menu.model = view.panel.rowMenu(-1)
            const at = mapToItem(view, mouse.x, mouse.y)
            menu.x = at.x; menu.y = at.y
            menu.open()
        }
    }

    Rectangle {
        id: playing
        objectName: "queue-playing"
        anchors.top: search.bottom
        visible: view.panel.hasPlaying
        width: parent.width; height: visible ? view.pitch : 0
        color: Theme.groundOn(Qt.rgba(Theme.highlight.r, Theme.highlight.g, Theme.highlight.b, 18 / 255),
                              view.color)
        // Its heart and stars work as on any entry line.
        HoverHandler { id: playingHover }
        TrackCellRow {
            anchors.fill: parent; anchors.leftMargin: 8; anchors.rightMargin: 8
            cells: view.panel.playingCells
            library: view.panel.library
            hovered: playingHover.hovered
        }
    }

    KitScrollBar { flickable: list }
    ListView {
        id: list
        objectName: "queue-rows"
        anchors.top: playing.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: view.panel.rows
        boundsBehavior: Flickable.StopAtBounds
                delegate: Rectangle {
            id: line
            required property int index
            required property int kind
            required property bool selected
            required property var cells
            required property var entryId
            required property var cover
            required property var headRow
            objectName: kind === 2 ? "queue-row" + index : "queue-heading" + index
            width: ListView.view.width
            height: view.pitch
            // The later tint wins: stripe, selection, hover, a drop it takes.
            color: Theme.groundOn(kind === 2 && view.dropRow === index ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 26 / 255)
                 : hover.hovered && kind === 2 ? Theme.bgControlHover
                 : kind === 2 && selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                 : kind === 2 && index % 2 === 1 ? Qt.rgba(Theme.bgElevated.r, Theme.bgElevated.g, Theme.bgElevated.b, 128 / 255)
                 : "transparent", view.color)
            HoverHandler { id: hover }
            TrackCellRow {
                visible: line.kind === 2
                anchors.fill: parent; anchors.leftMargin: 8; anchors.rightMargin: 8
                cells: line.cells
                library: view.panel.library
                hovered: hover.hovered
            }
            // Album-run heading and details lines: the shared album head
            // rows, the details line with the run's cover.
            AlbumHeadRow {
                visible: line.kind !== 2
                width: parent.width
                row: line.kind !== 2 ? line.headRow : ({})
                rem: Theme.textScale
            }
            // What the line's drag moves; the chip the pointer carries is
            // the view's, drawn over every line.
            Item { id: dragProxy }
            Component.onDestruction: if (rowMouse.drag.active) dragChip.visible = false
            Connections {
                target: rowMouse.drag
                function onActiveChanged() { dragChip.visible = rowMouse.drag.active }
            }
            MouseArea {
                id: rowMouse
                anchors.fill: parent
                enabled: line.kind === 2
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                drag.target: dragProxy
                drag.threshold: 6
                // The list would otherwise take a vertical drag over as a
                // flick, and the drop would be lost.
                preventStealing: true
                // Where a release drops the dragged entries: before the line
                // under the pointer, at the end in the list's room below its
                // lines, and nowhere outside the list (another panel, the
                // playing line) or once Escape has cancelled the drag.
                function dropIndex(mouse) {
                    if (view.dragCancelled) return -1
                    const inList = mapToItem(list, mouse.x, mouse.y)
                    if (inList.x < 0 || inList.y < 0 || inList.x >= list.width || inList.y >= list.height)
                        return -1
                    const at = mapToItem(list.contentItem, mouse.x, mouse.y)
                    const row = list.indexAt(at.x, at.y)
                    return row >= 0 ? row : list.count
                }
                onPositionChanged: (mouse) => {
                    if (!drag.active) return
                    const target = dropIndex(mouse)
                    view.dropRow = target < list.count ? target : -1
                    const chipAt = mapToItem(view, mouse.x, mouse.y)
                    dragChip.x = chipAt.x; dragChip.y = chipAt.y
                }
                onReleased: (mouse) => {
                    view.dropRow = -1
                    if (drag.active) {
                        const target = dropIndex(mouse)
                        if (target >= 0) view.panel.dropEntries(dragChip.ids, target)
                    }
                    view.dragCancelled = false
                    dragProxy.x = 0; dragProxy.y = 0
                }
                onCanceled: {
                    view.dropRow = -1
                    view.dragCancelled = false
                    dragProxy.x = 0; dragProxy.y = 0
                }
                onPressed: (mouse) => {
                    view.forceActiveFocus()
                    const shift = (mouse.modifiers & Qt.ShiftModifier) !== 0
                    const ctrl = (mouse.modifiers & Qt.ControlModifier) !== 0
                    if (mouse.button === Qt.RightButton) {
                        menu.model = view.panel.rowMenu(line.index)
                        const at = mapToItem(view, mouse.x, mouse.y)
                        menu.x = at.x; menu.y = at.y
                        menu.open()
                        return
                    }
                    // The second press of a double click plays (below) and selects nothing.
                    if (PressClicks.current() >= 2) return
                    view.panel.pressRow(line.index, shift, ctrl, 1)
                    dragChip.ids = view.panel.dragIds(line.index)
                    chipText.text = view.panel.dragText(line.index)
                    dragProxy.x = 0; dragProxy.y = 0
                }
                onDoubleClicked: view.panel.pressRow(line.index, false, false, 2)
                onClicked: (mouse) => {
                    if (mouse.button !== Qt.LeftButton) return
                    view.panel.clickRow(line.index, (mouse.modifiers & Qt.ShiftModifier) !== 0,
                                        (mouse.modifiers & Qt.ControlModifier) !== 0, 1)
                }
            }
        }
    }

    Rectangle {
        objectName: "queue-drop-tint"
        readonly property Item line: drops.containsDrag && drops.hoverRow >= 0
                                     ? list.itemAtIndex(drops.hoverRow) : null
        parent: list.contentItem
        visible: !!line
        z: 5
        y: line ? line.y : 0
        width: list.width; height: line ? line.height : 0
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 26 / 255)
    }

    // What a drag of queue lines carries: the pressed line's entry, or the
    // whole selection when the line is part of one. Not a line's child: the
    // lines after it would draw over it, and the list would clip it.
    Rectangle {
        id: dragChip
        objectName: "queue-drag-preview"
        property var ids: []
        visible: false
        z: 10
        width: chipText.implicitWidth + 16; height: chipText.implicitHeight + 8
        radius: 4
        color: Theme.bgControl
        Text { id: chipText; textFormat: Text.PlainText; anchors.centerIn: parent; color: Theme.text; font.pixelSize: Theme.fontPx }
    }

    Text {
        objectName: "queue-message"
        textFormat: Text.PlainText
        visible: text !== ""
        anchors.top: playing.bottom; anchors.bottom: parent.bottom
        width: parent.width
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        text: view.panel.message
        color: Theme.textFaint
        font.pixelSize: Theme.fontPx
    }

    PopupMenuSlot { id: menu; objectName: "queue-menu" }
}
