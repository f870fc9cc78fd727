import QtQuick
import QtQuick.Controls
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Panels

// The playlists list: one ListView over the panel's lines, all of one pitch.
// Headings open and close their playlist and carry the reverse and export
// buttons; run lines draw their album heads; track lines select, drag and
// play on a double click. The panel decides everything; the view lays out,
// forwards the events and steps the smooth follow each frame.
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
    readonly property real pitch: view.panel ? (view.panel.rowHeight + view.panel.rowSpacing) * Theme.textScale : 30
    // The line a drag of entries would drop on now; -1 while none.
    property int dropRow: -1
    property bool dragging: false

    objectName: "playlists-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true
    focus: true
    // A list is a tab stop, as the library and the filter panel are.
    activeFocusOnTab: true

    function tokenColor(name) {
        switch (name) {
        case "accent": return Theme.accent
        case "text_secondary": return Theme.textSecondary
        case "text_muted": return Theme.textMuted
        case "text_faint": return Theme.textFaint
        }
        return Theme.text
    }

    Keys.onPressed: (event) => {
        // Shift+F10 and the Menu key: the menu of the line last pressed,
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
            view.openMenu(row, at)
            return
        }
        const names = {[Qt.Key_Escape]: "escape", [Qt.Key_Delete]: "delete",
                       [Qt.Key_Backspace]: "backspace", [Qt.Key_A]: "a"}
        const ctrl = (event.modifiers & Qt.ControlModifier) !== 0
        event.accepted = view.panel.keyDown(names[event.key] || "", ctrl)
    }
    // A left press anywhere puts off the return to the playing line.
    PointHandler {
        acceptedButtons: Qt.LeftButton
        onActiveChanged: if (active && view.panel) view.panel.touch()
    }

    Rectangle {
        id: searchBar
        objectName: "playlists-search"
        visible: !!view.panel && view.panel.searchShown
        width: parent.width
        height: visible ? 30 * Theme.textScale : 0
        color: Theme.bgToolbar
        // A hidden field would keep the keyboard and take what is typed
        // unseen: the list's keys have it instead.
        onVisibleChanged: if (!visible && searchInput.activeFocus) view.forceActiveFocus()
        // The field the other lists' search boxes are: framed, with its hint
        // while empty.
        KitTextField {
            id: searchInput
            objectName: "playlists-search-input"
            anchors.fill: parent
            anchors.margins: 2
            font.pixelSize: Theme.fontPx
            placeholderText: I18n.t("query-search")
            text: view.panel ? view.panel.searchText : ""
            onTextEdited: if (view.panel) view.panel.typeSearch(text)
            // Escape stays in the field: it empties a field holding text,
            // and an empty one hands the keys back to the list.
            Keys.onEscapePressed: {
                if (text !== "") view.panel.typeSearch("")
                else view.forceActiveFocus()
            }
        }
    }

    // Nothing to list: why, and the import button when there are no playlists.
    Column {
        objectName: "playlists-empty-state"
        visible: !!view.panel && view.panel.empty
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 8
        // The note wraps inside a narrow group rather than run past its sides.
        Text {
            objectName: "playlists-empty"
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx
            text: view.panel && view.panel.noticeEmpty ? I18n.t("picker-no-matches")
                                                       : I18n.t("playlists-empty")
        }
        Rectangle {
            objectName: "playlists-empty-import"
            visible: !!view.panel && !view.panel.noticeEmpty
            anchors.horizontalCenter: parent.horizontalCenter
            // No wider than the group: its label is cut short with an
            // ellipsis there instead of at both edges.
            width: Math.min(importIcon.width + importRow.spacing + importLabel.implicitWidth + 16,
                            parent.width)
            height: importRow.implicitHeight + 8
            radius: 4
            color: emptyImport.containsMouse ? Theme.bgControlHover : Theme.bgControl
            Row {
                id: importRow
                anchors.centerIn: parent
                spacing: 6
                Icon { id: importIcon; path: "icons/download.svg"; size: 14; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    id: importLabel
                    objectName: "playlists-empty-import-label"
                    textFormat: Text.PlainText
                    width: Math.min(implicitWidth, importRow.parent.width - 16 - importIcon.width
                                                   - importRow.spacing)
                    elide: Text.ElideRight
                    text: I18n.t("playlists-import")
                    color: Theme.text
                    font.pixelSize: Theme.fontPx * 0.875
                }
            }
            MouseArea {
                id: emptyImport
                anchors.fill: parent
                hoverEnabled: true
                onClicked: view.panel.importPlaylist()
            }
        }
    }

    // Below the lines (or with none) a right press opens the panel's entries.
    MouseArea {
        anchors.top: searchBar.bottom
        anchors.bottom: status.top
        width: parent.width
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => view.openMenu(-1, mapToItem(view, mouse.x, mouse.y))
    }

    function openMenu(row, at) {
        menu.model = view.panel.popupMenu(row)
        menu.x = at.x
        menu.y = at.y
        menu.open()
    }

    ListView {
        id: list
        objectName: "playlist-rows"
        anchors.top: searchBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: status.top
        model: view.panel ? view.panel.lines : null
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { objectName: "playlists-scrollbar" }
        onContentYChanged: if (view.panel) view.panel.scrolled(contentY)
        onMovementStarted: if (view.panel) view.panel.touch()

        // The saved position once, at the top.
        readonly property int restore: view.panel ? view.panel.restoreRow : -1
        onRestoreChanged: if (restore >= 0) positionViewAtIndex(restore, ListView.Beginning)
        // The followed line: left where it is when in view, else centred.
        readonly property int follows: view.panel ? view.panel.followSerial : 0
        onFollowsChanged: bringFollowed()
        function bringFollowed() {
            if (!view.panel) return
            const row = view.panel.scrollTarget
            if (row < 0) return
            const top = row * view.pitch
            if (top < contentY || top + view.pitch > contentY + height)
                positionViewAtIndex(row, ListView.Center)
        }
        // The panel's first load (the saved position, the playing line) is
        // made before the list: done once the list has its size.
        Component.onCompleted: {
            const row = restore
            Qt.callLater(() => {
                if (row >= 0) list.positionViewAtIndex(row, ListView.Beginning)
                list.bringFollowed()
            })
        }
        FrameAnimation {
            running: !!view.panel && view.panel.smoothTarget >= 0
            onTriggered: {
                const y = view.panel.smoothStep(list.contentY, list.height, list.contentHeight, frameTime)
                if (y >= 0) list.contentY = y
            }
        }

        delegate: Rectangle {
            id: line
            required property int index
            required property string kind
            required property string text
            required property string detail
            required property bool open
            required property bool smart
            required property bool reversed
            required property bool favourite
            required property bool selected
            required property bool playing
            required property bool unknown
            required property var cells
            required property var album
            readonly property bool heading: kind === "heading"
            readonly property bool track: kind === "track"
            readonly property bool run: kind === "run" || kind === "detail"
            objectName: heading ? "playlist-head-" + index
                      : track ? "playlist-track-" + index
                      : kind === "run" ? "playlist-run-" + index : "playlist-detail-" + index
            width: ListView.view.width
            height: view.pitch
            color: view.dropRow === index && !run ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 26 / 255)
                 : hover.hovered && !run ? Theme.bgControlHover
                 : track && selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                 : track && playing ? Qt.rgba(Theme.highlight.r, Theme.highlight.g, Theme.highlight.b, 18 / 255)
                 : track && view.panel.stripes && index % 2 ? Qt.rgba(Theme.bgElevated.r, Theme.bgElevated.g,
                                                                     Theme.bgElevated.b, 128 / 255)
                 : "transparent"
            readonly property real rem: Math.max(0.8, Math.min(1.8, view.panel.rowHeight / 30))
            HoverHandler { id: hover }

            // Expanded runs carry their border under the detail line.
            Rectangle {
                objectName: "row-border"
                visible: view.panel.rowBorders && (line.kind !== "run" || !view.panel.headersExpanded)
                anchors.bottom: parent.bottom
                width: parent.width; height: 1
                color: Theme.border
            }

            // A heading: chevron, marks, name, count and its two buttons (above
            // the line's mouse area, so a button press stays the button's).
            Row {
                visible: line.heading
                z: 2
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 8
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    path: line.open ? "icons/chevron-down.svg" : "icons/chevron-right.svg"
                    size: 14
                    color: Theme.textMuted
                }
                Icon {
                    objectName: "playlist-favourite-mark"
                    visible: line.favourite
                    anchors.verticalCenter: parent.verticalCenter
                    path: "icons/heart-filled.svg"
                    size: 13
                    color: Theme.accent
                }
                Icon {
                    objectName: "playlist-smart-mark"
                    visible: line.smart
                    anchors.verticalCenter: parent.verticalCenter
                    path: "icons/funnel.svg"
                    size: 13
                    color: Theme.textMuted
                }
                Text {
                    objectName: "title"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, parent.width - 14 - 8 - (line.favourite ? 21 : 0) - (line.smart ? 21 : 0)
                                    - countText.implicitWidth - 8 - buttons.width - 8)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: line.text
                    color: Theme.text
                    font.pixelSize: Theme.fontPx * line.rem
                    font.bold: true
                }
                Text {
                    id: countText
                    objectName: "count"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: line.detail
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * line.rem * 0.9
                }
                Row {
                    id: buttons
                    anchors.verticalCenter: parent.verticalCenter
                    z: 3
                    Repeater {
                        model: [{id: "playlist-reverse", icon: line.reversed ? "icons/sort-descending.svg" : "icons/sort-ascending.svg",
                                 tip: "playlists-reverse-tooltip"},
                                {id: "playlist-export", icon: "icons/upload.svg", tip: "playlists-export-tooltip"}]
                        delegate: Rectangle {
                            required property var modelData
                            objectName: modelData.id + "-" + line.index
                            width: 22; height: 22; radius: 4
                            color: buttonArea.containsMouse ? Theme.bgControlHover : "transparent"
                            Icon { anchors.centerIn: parent; path: modelData.icon; size: 14; color: Theme.textMuted }
                            // The kit's tip: it stays hidden while the export menu is open over it.
                            Tooltip { text: I18n.t(modelData.tip); tipId: "" }
                            MouseArea {
                                id: buttonArea
                                anchors.fill: parent
                                hoverEnabled: true
                                // Pressing a button does not also press the heading.
                                onPressed: (mouse) => mouse.accepted = true
                                onClicked: (mouse) => {
                                    if (modelData.id === "playlist-reverse") {
                                        view.panel.reverseLine(line.index)
                                        return
                                    }
                                    exportMenu.model = view.panel.exportMenu(line.index)
                                    const at = mapToItem(view, mouse.x, mouse.y)
                                    exportMenu.x = at.x
                                    exportMenu.y = at.y
                                    exportMenu.open()
                                }
                            }
                        }
                    }
                }
            }

            // A run line: the album head, or the detail line under it.
            AlbumHeadRow {
                visible: line.run && line.album !== undefined && line.album !== null
                width: parent.width
                row: line.album || ({})
                rem: view.panel.headText / 16
            }

            // A track line: its cells, flexible ones sharing the free width;
            // above the line's mouse area, so a press on a star stays the
            // rating's.
            Row {
                id: cellRow
                visible: line.track
                z: 2
                anchors.fill: parent
                anchors.leftMargin: 28
                anchors.rightMargin: 8
                spacing: 8
                readonly property var cellList: line.cells || []
                function widthOf(c) {
                    if (c.kind === 4) return c.width * Theme.textScale
                    if (c.kind === 5) return ratingMeasure.implicitWidth
                    if (c.kind === 6) return 20
                    return c.width * (c.scaled ? Theme.textScale : 1)
                }
                readonly property real fixedWidth: {
                    let w = 0
                    for (const c of cellList)
                        if (c.kind !== 0) w += widthOf(c) + 8
                    return w
                }
                readonly property int flexible: cellList.filter(c => c.kind === 0).length
                Repeater {
                    // By count, so that new cells (a rating set, a cover come)
                    // rebind these instead of making them anew: a rating
                    // control under the pointer keeps its hover.
                    model: cellRow.cellList.length
                    delegate: Item {
                        required property int index
                        readonly property var modelData: cellRow.cellList[index] || ({})
                        objectName: "cell-" + modelData.id
                        height: cellRow.height
                        width: modelData.kind === 0
                               ? Math.max(0, (cellRow.width - cellRow.fixedWidth) / Math.max(1, cellRow.flexible) - 8)
                               : cellRow.widthOf(modelData)
                        Text {
                            visible: modelData.kind <= 3 && modelData.id !== "source"
                            anchors.fill: parent
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: modelData.kind === 0 ? Text.AlignLeft : Text.AlignRight
                            elide: Text.ElideRight
                            // The compact play count is followed by a faint bar.
                            readonly property bool barred: modelData.kind === 3 && !!modelData.text
                            textFormat: barred ? Text.StyledText : Text.PlainText
                            text: barred ? modelData.text + "<font color=\"" + Theme.textFaint + "\">|</font>"
                                         : (modelData.text || "")
                            color: view.tokenColor(modelData.color)
                            font.pixelSize: Theme.fontPx * line.rem * (modelData.kind === 3 ? 0.75
                                                                       : modelData.id === "name" ? 1 : 0.9)
                        }
                        // The source cell: its name and the plugin's icon.
                        Row {
                            objectName: "source-cell"
                            visible: modelData.id === "source"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            spacing: 4
                            clip: true
                            Icon {
                                objectName: "source-icon"
                                visible: (modelData.icon || "").length > 0
                                anchors.verticalCenter: parent.verticalCenter
                                path: modelData.icon || ""
                                size: 12
                                color: Theme.textMuted
                            }
                            Text {
                                textFormat: Text.PlainText
                                width: parent.width - 16
                                elide: Text.ElideRight
                                text: modelData.text
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                        }
                        Rectangle {
                            objectName: "cover"
                            visible: modelData.kind === 4
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width; height: parent.width
                            radius: 3
                            color: Theme.bgControl
                            ThumbView {
                                id: cover
                                anchors.fill: parent
                                radius: 3
                                Binding on image {
                                    when: modelData.image !== undefined
                                    value: modelData.image
                                }
                            }
                            Icon {
                                anchors.centerIn: parent
                                visible: cover.empty
                                path: "icons/music.svg"
                                size: 12
                                color: Theme.textFaint
                            }
                        }
                        RatingCell {
                            visible: modelData.kind === 5
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            library: view.panel.library
                            trackId: modelData.kind === 5 ? modelData.track : -1
                            rating: modelData.kind === 5 ? modelData.rating : 0
                            rowHovered: hover.hovered
                        }
                        // The shared heart: hidden on an ordinary track until
                        // the line is hovered, and a press flips the favourite.
                        FavouriteCell {
                            visible: modelData.kind === 6
                            anchors.centerIn: parent
                            height: parent.height
                            library: view.panel.library
                            trackId: modelData.kind === 6 ? modelData.track : -1
                            favourite: modelData.kind === 6 && modelData.on === true
                            rowHovered: hover.hovered
                        }
                    }
                }
            }

            Tooltip {
                text: line.track && line.unknown ? I18n.t("history-unknown-row") : ""
                tipId: ""
            }

            // Tracks dragged from another panel go before this line's
            // entry, or to the end of a heading's playlist.
            DropArea {
                id: trackDrop
                objectName: "playlist-drop-" + line.index
                anchors.fill: parent
                keys: [TrackCells.dragMime]
                onDropped: (drop) => {
                    view.panel.dropTrackData(line.index, drop.getDataAsString(TrackCells.dragMime))
                    drop.accept()
                }
            }
            Rectangle {
                objectName: "playlist-drop-tint"
                visible: trackDrop.containsDrag
                anchors.fill: parent
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 26 / 255)
            }
            MouseArea {
                id: lineMouse
                anchors.fill: parent
                enabled: !line.run
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                drag.target: line.track ? pill : null
                drag.threshold: 6
                // The list would otherwise take a vertical drag over as a
                // flick, and the drop would be lost.
                preventStealing: true
                property var keys: []
                // The second press of a double click plays and selects nothing,
                // on its press as on its release.
                property bool playPress: false
                onPressed: (mouse) => {
                    // Alt and a left press is the dock's, which carries the
                    // panel once the pointer moves: no heading opens or closes.
                    if (mouse.button === Qt.LeftButton && (mouse.modifiers & Qt.AltModifier)) {
                        mouse.accepted = false
                        return
                    }
                    view.forceActiveFocus()
                    if (mouse.button === Qt.RightButton) {
                        view.openMenu(line.index, mapToItem(view, mouse.x, mouse.y))
                        return
                    }
                    if (line.heading) {
                        view.panel.toggleLine(line.index)
                        return
                    }
                    playPress = PressClicks.current() >= 2
                    if (playPress) return
                    view.panel.pressLine(line.index, 1, mouse.modifiers & Qt.ShiftModifier,
                                         mouse.modifiers & Qt.ControlModifier)
                    keys = view.panel.dragKeys(line.index)
                    pill.label = view.panel.dragText(line.index)
                    const at = mapToItem(view, mouse.x, mouse.y)
                    pill.x = at.x + 12; pill.y = at.y + 4
                }
                onPositionChanged: (mouse) => {
                    view.dragging = drag.active
                    if (!drag.active) return
                    const at = mapToItem(list.contentItem, mouse.x, mouse.y)
                    view.dropRow = list.indexAt(at.x, at.y)
                }
                onReleased: (mouse) => {
                    view.dragging = false
                    if (mouse.button !== Qt.LeftButton || line.heading) return
                    if (playPress) return
                    if (drag.active) {
                        const target = view.dropRow
                        view.dropRow = -1
                        if (target >= 0) view.panel.dropKeys(target, keys)
                        return
                    }
                    view.panel.releaseLine(line.index, 1, mouse.modifiers & Qt.ShiftModifier,
                                           mouse.modifiers & Qt.ControlModifier)
                }
                onCanceled: { view.dropRow = -1; view.dragging = false }
                onDoubleClicked: (mouse) => {
                    if (!line.track || mouse.button !== Qt.LeftButton) return
                    if (line.unknown) {
                        const at = mapToItem(view, mouse.x, mouse.y)
                        view.panel.playUnknown(line.index, at.x, at.y)
                    } else {
                        view.panel.pressLine(line.index, 2, false, false)
                    }
                }
            }
        }
    }

    // The width a rating cell needs in the look in force (five stars, or
    // the label and its bar): measured, never shown.
    RatingCell {
        id: ratingMeasure
        visible: false
        library: null
    }

    // The title and count of the dragged entries, under the pointer.
    DragPill {
        id: pill
        objectName: "playlists-drag-preview"
        visible: view.dragging
        z: 20
        count: 1
    }

    Rectangle {
        id: status
        objectName: "playlists-status"
        visible: !!view.panel && view.panel.status !== ""
        anchors.bottom: parent.bottom
        width: parent.width
        // The top border stands above the 4 px padding, not inside it.
        height: visible ? statusBorder.height + 4 + statusText.implicitHeight + 4 : 0
        color: "transparent"
        Rectangle { id: statusBorder; width: parent.width; height: 1; color: Theme.border }
        Text {
            id: statusText
            textFormat: Text.PlainText
            x: 8; y: statusBorder.height + 4
            width: parent.width - 16
            elide: Text.ElideRight
            text: view.panel ? view.panel.status : ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
    }

    PopupMenu { id: menu; objectName: "playlists-menu" }
    PopupMenu { id: exportMenu; objectName: "playlists-export-menu" }

    // The source picker of a line to play from a plugin.
    UnknownPlayOverlay {
        id: picker
        shown: !!view.panel && view.panel.pickerShown
        anchorPoint: view.panel ? view.mapToItem(null, view.panel.pickerAnchor.x, view.panel.pickerAnchor.y)
                                : Qt.point(0, 0)
        Rectangle {
            id: pickerBox
            objectName: "playlists-picker"
            width: 200
            height: pickerColumn.implicitHeight + 8
            color: Theme.bgMenuRaw
            border.color: Theme.border
            radius: 6
            readonly property var entries: picker.shown ? view.panel.pickerMenu() : null
            Column {
                id: pickerColumn
                x: 4; y: 4
                width: parent.width - 8
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: I18n.t("history-play-from")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.8
                    leftPadding: 6
                }
                Repeater {
                    model: pickerBox.entries
                    delegate: Rectangle {
                        required property int index
                        required property string entryId
                        required property string label
                        objectName: entryId
                        width: pickerColumn.width
                        height: 26
                        radius: 4
                        color: pickArea.containsMouse ? Theme.bgControlHover : "transparent"
                        Text { textFormat: Text.PlainText; anchors.verticalCenter: parent.verticalCenter; x: 6; text: label; color: Theme.text; font.pixelSize: Theme.fontPx }
                        MouseArea {
                            id: pickArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: pickerBox.entries.activate(index)
                        }
                    }
                }
            }
        }
    }
    // A press elsewhere closes the picker.
    MouseArea {
        visible: picker.shown
        anchors.fill: parent
        z: 1000
        onPressed: view.panel.closePicker()
    }
}
