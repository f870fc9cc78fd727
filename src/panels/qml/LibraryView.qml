import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The library panel: an optional search band, the column header and the
// track table drawn from a fixed pool of row items that the panel places
// in viewport coordinates (`panel.slotModel`). Every decision is the panel's;
// this only draws and reports input.
Rectangle {
    id: view
    property var panel

    objectName: "library-view"
    color: Theme.ground(Theme.bgPanel)
    // The pooled rows read the view's Theme, not one of their own each, so
    // the panel's font reaches them through here.
    readonly property string family: Theme.fontFamily || Qt.application.font.family
    focus: true
    activeFocusOnTab: true
    KeyContext.context: view.panel.keyContext
    onActiveFocusChanged: if (!activeFocus && view.panel) view.panel.focusLost()
    KeyContext.actions: ["zyv::TypeAheadNext", "zyv::TypeAheadPrev"]
    KeyContext.typeAhead: true
    KeyContext.onTriggered: (action) => view.panel.cycleTypeAhead(action === "zyv::TypeAheadPrev")

    // A column's control over a track row, above the row's pointer
    // handling (a press on it is the control's), `pad` in from the column's
    // sides. Made the first time the row shows it, then kept while the
    // column is in the body's width: the slots that have held only header
    // lines, and the rows of a column scrolled out of sight, hold none. A
    // row has places only for the control columns the table has, and every
    // row's control is made from the view's one component of its kind,
    // reading its row from the place's loader.
    component ColumnPlace: Item {
        id: place
        property var panel
        property int column: -1
        property real pad: 0
        // Centred in the column, or at its start.
        property bool centred: true
        property bool shown: false
        property Component control
        property var row
        property bool rowHovered: false
        property bool wanted: false
        readonly property var col: place.panel && place.column >= 0 ? place.panel.columns[place.column] : undefined

        readonly property bool inSight: !!parent && x < parent.width && x + width > 0
        visible: !!col && shown && inSight
        onVisibleChanged: if (visible) wanted = true
        Component.onCompleted: if (visible) wanted = true
        x: col ? col.x - place.panel.scrollX + place.pad : 0
        width: col ? Math.max(0, col.width - 2 * place.pad) : 0
        height: parent ? parent.height : 0
        clip: true
        Loader {
            readonly property var row: place.row
            readonly property bool rowHovered: place.rowHovered
            active: place.wanted && place.inSight
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: place.centred ? parent.horizontalCenter : undefined
            // A control not centred takes the column's width (the rating's
            // bar shrinks and grows with it rather than being cut).
            anchors.left: place.centred ? undefined : parent.left
            anchors.right: place.centred ? undefined : parent.right
            sourceComponent: place.control
        }
    }

    // The control columns the table has, in the order their places are
    // made: which one, its padding, and whether it shows on a row without a
    // track of the library.
    readonly property var controlColumns: {
        const out = []
        if (view.panel.ratingColumn >= 0)
            out.push({column: view.panel.ratingColumn, pad: 8, centred: false, needsTrack: true,
                      control: ratingControl})
        if (view.panel.coverColumn >= 0)
            out.push({column: view.panel.coverColumn, pad: 0, centred: true, needsTrack: false,
                      control: coverControl})
        if (view.panel.favouriteColumn >= 0)
            out.push({column: view.panel.favouriteColumn, pad: 0, centred: true, needsTrack: true,
                      control: favouriteControl})
        return out
    }
    // The rating column's stars: a press on one sets the rating, not the row.
    Component {
        id: ratingControl
        RatingCell {
            objectName: "row-rating"
            readonly property var row: parent ? parent.row : undefined
            library: view.panel.library
            trackId: row && row.track !== undefined ? row.track : -1
            rating: row && row.rating !== undefined ? row.rating : 0
            rowHovered: !!parent && parent.rowHovered
        }
    }
    // The cover column's square.
    Component {
        id: coverControl
        CoverCell {
            objectName: "row-cover"
            readonly property var row: parent ? parent.row : undefined
            size: view.panel.rowHeight
            image: row ? row.cover : undefined
        }
    }
    // The favourite column's heart: it flips the track's favourite, not the row.
    Component {
        id: favouriteControl
        FavouriteCell {
            objectName: "row-favourite"
            readonly property var row: parent ? parent.row : undefined
            library: view.panel.library
            trackId: row && row.track !== undefined ? row.track : -1
            favourite: !!row && row.favourite === true
            rowHovered: !!parent && parent.rowHovered
        }
    }

    // The columns that lie in the body's width: the first and how many.
    readonly property var sight: {
        const columns = view.panel.columns
        const left = view.panel.scrollX, right = left + body.width
        let first = columns.length, last = -1
        for (let i = 0; i < columns.length; ++i) {
            if (columns[i].x + columns[i].width <= left || columns[i].x >= right) continue
            first = Math.min(first, i)
            last = i
        }
        return last < 0 ? {first: 0, count: 0} : {first: first, count: last - first + 1}
    }

    // The title's column, where the track about to play shows its spinner.
    readonly property int titleColumn: {
        const columns = view.panel.columns
        for (let i = 0; i < columns.length; ++i)
            if (columns[i].key === "title") return i
        return -1
    }
    // The text size of a track line's cells, worked out once for every cell.
    readonly property real cellPx: Theme.fontPx * Math.max(0.8, Math.min(1.8, view.panel.rowHeight / 30))

    function tone(name) {
        switch (name) {
        case "accent": return Theme.accent
        case "text_secondary": return Theme.textSecondary
        case "text_muted": return Theme.textMuted
        case "text_faint": return Theme.textFaint
        default: return Theme.text
        }
    }

    Keys.onPressed: (event) => {
        // Shift+F10 and the Menu key: the menu of the row the keys are on,
        // under it, as a right press there gives; with none the key goes on
        // to the group, which opens the panel's.
        if (OpenMenus.asksMenu(event.key, event.modifiers)) {
            const entry = view.panel.keyMenuRow()
            event.accepted = entry >= 0
            if (entry < 0) return
            let row = null
            for (let i = 0; i < slotRows.count; ++i) {
                const item = slotRows.itemAt(i)
                if (item && item.row && item.row.entry === entry) row = item
            }
            const at = row && row.y >= 0 && row.y + row.height <= body.height
                     ? body.mapToItem(view, 24, row.y + row.height) : body.mapToItem(view, 8, 8)
            rowMenu.model = view.panel.rowMenu(entry)
            rowMenu.x = at.x
            rowMenu.y = at.y
            rowMenu.open()
            return
        }
        const names = {
            [Qt.Key_Up]: "up", [Qt.Key_Down]: "down", [Qt.Key_PageUp]: "pageup",
            [Qt.Key_PageDown]: "pagedown", [Qt.Key_Home]: "home", [Qt.Key_End]: "end",
            [Qt.Key_Return]: "enter", [Qt.Key_Enter]: "enter", [Qt.Key_Escape]: "escape",
            [Qt.Key_Left]: "left", [Qt.Key_Right]: "right", [Qt.Key_A]: "a"
        }
        const name = names[event.key] || ""
        event.accepted = view.panel.keyDown(name, event.text,
                                            (event.modifiers & Qt.ShiftModifier) !== 0,
                                            (event.modifiers & Qt.ControlModifier) !== 0)
    }

    // Escape in the empty search box, in the band or after the tab, hands
    // the keys back to the table.
    Connections {
        target: view.panel.searchBox
        function onBox_event(kind) { if (kind === 3) view.forceActiveFocus() }
    }

    Rectangle {
        id: band
        objectName: "library-band"
        visible: view.panel.bandShown
        width: parent.width
        height: visible ? 36 : 0
        color: Theme.groundOn(Theme.bgToolbar, view.color)
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
        // The box takes the room the caption leaves, 8 px before it.
        LibrarySearchBox {
            objectName: "library-search-box"
            visible: view.panel.searchShown
            x: 8; width: parent.width - 16 - (caption.text.length > 0 ? caption.width + 8 : 0)
            anchors.verticalCenter: parent.verticalCenter
            panel: view.panel
            inputName: "library-search"
        }
        Text {
            id: caption
            objectName: "library-caption"
            textFormat: Text.PlainText
            anchors.right: parent.right; anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: view.panel.caption
            color: Theme.textMuted
        }
    }

    // The view's text scale reaches the panel, whose row heights follow it.
    // Read through the view: a Binding is no item, and its own Theme never
    // sees the panel's scope (its font scale).
    Binding {
        target: view.panel
        property: "textScale"
        value: view.Theme.textScale
    }

    Item {
        id: header
        objectName: "library-header"
        // The header is the table's: the empty state takes the body instead.
        visible: view.panel.columnHeaders && !view.panel.showEmptyState
        anchors.top: band.bottom
        width: parent.width
        height: visible ? Math.round(28 * Theme.textScale) : 0
        clip: true
        Rectangle { anchors.fill: parent; color: Theme.groundOn(Theme.bgHeader, view.color) }
        // The header being dragged to a new place, and where it would land.
        property int dragFrom: -1
        property int dropAt: -1
        // By count, so that a change of the columns rebinds the cells
        // instead of making them anew (a seam drag outlives its steps).
        Repeater {
            model: view.panel.columns.length
            Item {
                id: headerCell
                readonly property var col: view.panel.columns[index] || ({})
                objectName: "header-" + col.key
                x: col.x - view.panel.scrollX
                width: col.width
                height: header.height
                readonly property bool clickSort: col.clickSort === true
                // The control shows on a sorted column, and on any sortable
                // one under the pointer, so that narrow labels keep their room.
                readonly property bool sortControl: col.sortControl === true
                    && (sorted || cellArea.containsMouse || sortArea.containsMouse)
                readonly property bool sorted: col.mark === 1 || col.mark === 2
                // How far the cell shows: a wide column moved towards the
                // right runs past the panel, and its sort mark stays in view.
                readonly property real shownWidth: Math.max(Math.min(width, 40),
                                                            Math.min(width, header.width - x))
                Rectangle {
                    visible: header.dragFrom === index
                    anchors.fill: parent
                    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 26 / 255)
                }
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: headerCell.width - headerCell.shownWidth
                                         + (headerCell.sortControl ? 6 + sortControl.width + 2 : 8)
                    spacing: 4
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width - (sortIcon.visible ? sortIcon.width + parent.spacing : 0)
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: headerCell.col.alignEnd ? Text.AlignRight : Text.AlignLeft
                        text: headerCell.col.label
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontPx * 0.875
                        elide: Text.ElideRight
                    }
                    Icon {
                        id: sortIcon
                        objectName: "header-sort-" + headerCell.col.key
                        visible: headerCell.clickSort && headerCell.sorted
                        anchors.verticalCenter: parent.verticalCenter
                        size: Theme.fontPx * 0.75
                        color: Theme.textMuted
                        path: headerCell.col.mark === 2 ? "icons/sort-descending.svg" : "icons/sort-ascending.svg"
                    }
                }
                MouseArea {
                    id: cellArea
                    anchors.fill: parent
                    anchors.rightMargin: 6
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    // An Alt drag here moves the column (with Click to Sort on, the
                    // only drag that does): the dock carries the panel from elsewhere.
                    readonly property bool keepsAltDrag: true
                    hoverEnabled: true
                    preventStealing: true
                    cursorShape: dragging ? Qt.ClosedHandCursor
                               : headerCell.clickSort ? Qt.PointingHandCursor : Qt.ArrowCursor
                    property real pressX: 0
                    property bool altAtPress: false
                    property bool dragging: false
                    // The release that ended a drag is no click.
                    property bool dragged: false
                    function headerX(mouse) { return mapToItem(header, mouse.x, 0).x }
                    onPressed: (mouse) => {
                        dragged = false
                        pressX = headerX(mouse)
                        altAtPress = (mouse.modifiers & Qt.AltModifier) !== 0
                    }
                    onPositionChanged: (mouse) => {
                        if (!(pressedButtons & Qt.LeftButton))
                            return
                        const x = headerX(mouse)
                        if (!dragging) {
                            if (Math.abs(x - pressX) < Qt.styleHints.startDragDistance)
                                return
                            const alt = altAtPress || (mouse.modifiers & Qt.AltModifier) !== 0
                            if (!view.panel.headerDragMoves(alt))
                                return
                            dragging = true
                            header.dragFrom = index
                        }
                        header.dropAt = view.panel.columnAt(x + view.panel.scrollX)
                    }
                    onReleased: {
                        if (!dragging)
                            return
                        dragging = false
                        dragged = true
                        const to = header.dropAt
                        header.dragFrom = -1
                        header.dropAt = -1
                        view.panel.moveColumn(index, to)
                    }
                    onCanceled: {
                        dragging = false
                        header.dragFrom = -1
                        header.dropAt = -1
                    }
                    onClicked: (mouse) => {
                        if (dragged)
                            return
                        if (mouse.button === Qt.RightButton) {
                            rowMenu.model = view.panel.headerMenu(index)
                            const at = mapToItem(view, mouse.x, mouse.y)
                            rowMenu.x = at.x
                            rowMenu.y = at.y
                            rowMenu.open()
                            return
                        }
                        // Without click-to-sort only the sort control sorts;
                        // with it, Alt and a drag reorder a column without sorting it.
                        if (!headerCell.clickSort || (mouse.modifiers & Qt.AltModifier))
                            return
                        view.panel.sortBy(index)
                    }
                }
                // The table's own sort control, while a click on the cell does not sort.
                Item {
                    id: sortControl
                    objectName: "header-sort-control-" + headerCell.col.key
                    visible: headerCell.sortControl
                    anchors.right: parent.right
                    anchors.rightMargin: 6 + headerCell.width - headerCell.shownWidth
                    width: Math.round(Theme.fontPx * 0.75) + 4
                    height: parent.height
                    Icon {
                        anchors.centerIn: parent
                        size: Theme.fontPx * 0.75
                        path: headerCell.col.mark === 2 ? "icons/sort-descending.svg"
                            : headerCell.col.mark === 1 ? "icons/sort-ascending.svg" : "icons/arrow-up-down.svg"
                        color: sortArea.containsMouse ? Theme.text
                             : headerCell.sorted ? Theme.textMuted : Theme.textFaint
                    }
                    MouseArea {
                        id: sortArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: view.panel.sortBy(index)
                    }
                }
                // The seam: the column's width follows the pointer from the press.
                MouseArea {
                    objectName: "header-resize-" + headerCell.col.key
                    width: 6; height: parent.height
                    anchors.right: parent.right
                    cursorShape: Qt.SplitHCursor
                    property real startX: 0
                    property real startWidth: 0
                    onPressed: (mouse) => { startX = mapToItem(header, mouse.x, 0).x; startWidth = headerCell.col.width }
                    onPositionChanged: (mouse) => view.panel.setColumnWidth(index, startWidth + mapToItem(header, mouse.x, 0).x - startX)
                }
                Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.border }
            }
        }
        // Where a dragged header lands: the edge of the column it is over
        // on the side it came from.
        Rectangle {
            objectName: "header-drop-marker"
            readonly property var target: header.dropAt >= 0 ? view.panel.columns[header.dropAt] : undefined
            visible: header.dragFrom >= 0 && header.dropAt >= 0 && header.dropAt !== header.dragFrom
                     && target !== undefined
            x: target === undefined ? 0
               : target.x - view.panel.scrollX + (header.dropAt > header.dragFrom ? target.width - 2 : 0)
            width: 2; height: parent.height
            color: Theme.accent
        }
    }

    Item {
        id: body
        objectName: "library-body"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        onHeightChanged: view.panel.setViewport(view.panel.scrollOffset, height)
        onWidthChanged: view.panel.setViewportWidth(width)
        Component.onCompleted: {
            view.panel.setViewport(view.panel.scrollOffset, height)
            view.panel.setViewportWidth(width)
        }

        // A sideways wheel, or Shift with the wheel, scrolls the columns.
        WheelHandler {
            onWheel: (event) => {
                if (event.angleDelta.x !== 0)
                    view.panel.scrollXBy(-event.angleDelta.x)
                else if (event.modifiers & Qt.ShiftModifier)
                    view.panel.scrollXBy(-event.angleDelta.y)
                else
                    view.panel.scrollBy(-event.angleDelta.y)
            }
        }

        // A right press where no row stands (the space under the last row)
        // opens the panel's menu alone; the rows above take their own.
        MouseArea {
            objectName: "library-body-area"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onPressed: (mouse) => {
                view.forceActiveFocus()
                const at = mapToItem(view, mouse.x, mouse.y)
                rowMenu.model = view.panel.rowMenu(-1)
                rowMenu.x = at.x
                rowMenu.y = at.y
                rowMenu.open()
            }
        }

        // Striped empty rows fill the space under the last row.
        Repeater {
            model: view.panel.stripeFill
            Rectangle {
                objectName: "stripe-fill-" + index
                y: modelData.y
                width: body.width
                height: modelData.height
                color: view.Theme.groundOn(view.Theme.bgElevated, view.color)
            }
        }

        Repeater {
            id: slotRows
            // One item per pooled row: a scroll step moves them all and gives
            // new values only to those that took a new entry.
            model: view.panel.slotModel
            // Colours and sizes come from the view's Theme: one look for every row,
            // where each item naming Theme would get an attached object of its own.
            Item {
                id: slot
                property var row: model.row
                objectName: row ? "row-" + row.entry : "row-free-" + index
                visible: !!row
                y: row ? model.rowY : 0
                width: body.width
                height: row ? row.height : 0

                // A header line's band: the row less the gaps of its block.
                readonly property bool isHead: !!row && row.kind === 1
                readonly property real bandTop: isHead && row.bandTop !== undefined ? row.bandTop : 0
                readonly property real bandHeight: isHead && row.bandHeight !== undefined ? row.bandHeight : height
                Rectangle {
                    objectName: slot.row ? "row-ground-" + slot.row.entry : ""
                    y: slot.bandTop
                    width: parent.width
                    height: slot.bandHeight
                    visible: !!slot.row
                    // A flush header lies on the list's own ground, untinted.
                    color: view.Theme.groundOn(!slot.row ? "transparent"
                           : slot.row.kind === 1 ? (slot.row.tinted === false ? "transparent" : view.Theme.bgHeader)
                           : slot.row.selected ? Qt.rgba(view.Theme.accent.r, view.Theme.accent.g, view.Theme.accent.b, 38 / 255)
                           : slot.row.playing ? Qt.rgba(view.Theme.highlight.r, view.Theme.highlight.g, view.Theme.highlight.b, 18 / 255)
                           : (view.panel.stripes && slot.row.stripe && slot.row.kind === 0) ? view.Theme.bgElevated
                           : "transparent", view.color)
                }
                Rectangle {
                    objectName: slot.row ? "head-selected-" + slot.row.entry : ""
                    visible: !!slot.row && slot.row.kind === 1 && slot.row.selected
                    y: slot.bandTop
                    width: parent.width
                    height: slot.bandHeight
                    color: Qt.rgba(view.Theme.accent.r, view.Theme.accent.g, view.Theme.accent.b, 38 / 255)
                }
                Rectangle {
                    visible: view.panel.rowBorders && !!slot.row && slot.row.kind === 0
                    anchors.bottom: parent.bottom
                    width: parent.width; height: 1
                    color: view.Theme.border
                    opacity: 0.5
                }
                // A track row: its cells under the columns in the body's
                // width (by count, as the header's): a cell scrolled out of
                // sight is not made. A cell is one text; the few pieces that
                // only some lines show (the spinner, the play count's mark)
                // are the line's, put into the cell that has them.
                property int cellsMade: 0
                readonly property int markAt: {
                    const cells = slot.row && slot.row.kind === 0 && slot.row.cells ? slot.row.cells : []
                    for (let i = 0; i < cells.length; ++i)
                        if (cells[i].mark) return i
                    return -1
                }
                readonly property int spinnerAt: slot.row && slot.row.pending === true ? view.titleColumn : -1
                Repeater {
                    id: cellTexts
                    model: slot.row && slot.row.kind === 0 ? view.sight.count : 0
                    onItemAdded: ++slot.cellsMade
                    onItemRemoved: ++slot.cellsMade
                    Text {
                        textFormat: Text.PlainText
                        readonly property int column: view.sight.first + index
                        readonly property var col: view.panel.columns[column] || ({})
                        readonly property var cell: slot.row && slot.row.cells ? slot.row.cells[column] : undefined
                        // A cell with a mark (the compact play count) is small,
                        // its mark 1 px after it at the cell's end.
                        readonly property bool marked: column === slot.markAt
                        visible: col.key !== "rating" && col.key !== "favourite" && col.key !== "cover"
                        // The track about to play: a spinner before its title.
                        leftPadding: column === slot.spinnerAt ? 14 + view.Theme.fontPx * 0.25 : 0
                        x: col.x - view.panel.scrollX + 8
                        width: col.width - 16 - (marked ? cellMark.implicitWidth + 1 : 0)
                        height: slot.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: marked || col.alignEnd ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        // A line break in a name is drawn as a space, so the
                        // cut follows the column's width as it grows back.
                        text: cell ? Kit.oneLine(cell.text) : ""
                        color: view.tone(cell ? cell.color : "")
                        font.family: view.family
                        font.pixelSize: marked ? view.Theme.fontPx * 0.75 : view.cellPx
                    }
                }
                function cellOf(column) {
                    const at = column - view.sight.first
                    return at >= 0 && at < cellTexts.count ? cellTexts.itemAt(at) : null
                }
                Loader {
                    objectName: "title-spinner"
                    readonly property Item cell: (slot.cellsMade, slot.cellOf(slot.spinnerAt))
                    parent: cell || slot
                    active: cell !== null
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: Spinner {
                        size: 14
                        color: view.Theme.accent
                    }
                }
                Text {
                    id: cellMark
                    objectName: "cell-mark"
                    readonly property Item cell: (slot.cellsMade, slot.cellOf(slot.markAt))
                    parent: cell || slot
                    textFormat: Text.PlainText
                    visible: cell !== null
                    x: parent.width + 1
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: cell ? slot.row.cells[slot.markAt].mark : ""
                    color: view.Theme.textFaint
                    font.family: view.family
                    font.pixelSize: view.Theme.fontPx * 0.75
                }
                // An expanded block's art tile: each line draws its slice of
                // the one square, the line clipping what lies outside it.
                // Made the first time the slot shows a tile, then kept, as
                // the head row and the columns' controls are.
                Item {
                    id: tileBox
                    readonly property var tile: slot.isHead && slot.row.tile ? slot.row.tile : null
                    property bool wanted: false
                    visible: tile !== null
                    onVisibleChanged: if (visible) wanted = true
                    Component.onCompleted: if (visible) wanted = true
                    anchors.fill: parent
                    clip: true
                    Loader {
                        id: tilePlace
                        active: tileBox.wanted
                        x: tileBox.tile ? (tileBox.tile.right ? tileBox.width - tileBox.tile.inset - tileBox.tile.size
                                                               : tileBox.tile.inset) : 0
                        y: tileBox.tile ? tileBox.tile.top : 0
                        width: tileBox.tile ? tileBox.tile.size : 0
                        height: width
                        sourceComponent: HeadTile {
                            objectName: slot.row ? "head-tile-" + slot.row.entry : ""
                            tile: tileBox.tile
                        }
                    }
                }
                // A header line's pieces, each in its own colour, drawn by the
                // head row every grouped list uses. Made the first time the
                // slot shows a header line, then kept.
                Loader {
                    id: headPlace
                    property bool wanted: false
                    onVisibleChanged: if (visible) wanted = true
                    Component.onCompleted: if (visible) wanted = true
                    visible: slot.isHead
                    active: wanted
                    x: slot.isHead ? (slot.row.contentLeft || 0) : 0
                    y: slot.bandTop
                    width: Math.max(0, slot.width - x)
                    height: slot.bandHeight
                    sourceComponent: GroupHeadRow {
                        objectName: slot.row ? "head-row-" + slot.row.entry : ""
                        row: slot.isHead && slot.row.head ? slot.row.head : ({})
                        rem: slot.isHead && slot.row.headRem ? slot.row.headRem : 1
                        artImage: slot.isHead ? slot.row.headArt : undefined
                    }
                }
                // A disc divider: one line of text.
                Text {
                    objectName: "disc-text"
                    textFormat: Text.PlainText
                    visible: !!slot.row && slot.row.kind === 2
                    x: 8
                    width: Math.max(0, parent.width - x - 16)
                    height: slot.height
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: slot.row && slot.row.kind === 2 && slot.row.text ? slot.row.text : ""
                    color: view.Theme.textMuted
                    font.family: view.family
                    font.pixelSize: view.Theme.fontPx * 0.9
                }
                // A track row drags to other panels what the panel says: the
                // selection when the row is one of several selected, else
                // its own track; nothing when none of them can be played.
                Item {
                    id: dragProxy
                    objectName: slot.row ? "row-drag-" + slot.row.entry : ""
                    property var payload: ({})
                    Drag.dragType: Drag.Automatic
                    Drag.supportedActions: Qt.CopyAction
                    Drag.mimeData: payload
                    Drag.onDragFinished: { x = 0; y = 0 }
                    Drag.imageSource: dragPill.image
                }
                MouseArea {
                    id: rowArea
                    objectName: slot.row ? "row-area-" + slot.row.entry : ""
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    // Track rows and header lines are pressed and played.
                    cursorShape: slot.row && slot.row.kind !== 2 ? Qt.PointingHandCursor : Qt.ArrowCursor
                    drag.target: slot.row && slot.row.kind === 0 ? dragProxy : null
                    drag.threshold: 6
                    // The system's drag runs its own loop: started from here
                    // rather than bound, so that its end does not feed back.
                    drag.onActiveChanged: {
                        if (drag.active && Object.keys(dragProxy.payload).length > 0)
                            dragProxy.Drag.active = true
                    }
                    onReleased: { dragProxy.x = 0; dragProxy.y = 0 }
                    onPressed: (mouse) => {
                        view.forceActiveFocus()
                        if (mouse.button === Qt.RightButton) {
                            rowMenu.model = view.panel.rowMenu(slot.row.entry)
                            rowMenu.x = mapToItem(view, mouse.x, mouse.y).x
                            rowMenu.y = mapToItem(view, mouse.x, mouse.y).y
                            rowMenu.open()
                            return
                        }
                        // The second press of a double click plays (below) and selects nothing.
                        if (PressClicks.current() >= 2) return
                        view.panel.pressRow(slot.row.entry, (mouse.modifiers & Qt.ControlModifier) !== 0,
                                            (mouse.modifiers & Qt.ShiftModifier) !== 0)
                        dragProxy.payload = slot.row.kind === 0 ? view.panel.dragData(slot.row.entry) : {}
                        if (Object.keys(dragProxy.payload).length > 0)
                            dragPill.show(view.panel.dragText(slot.row.entry))
                    }
                    // A press that kept a selection of several for a drag,
                    // released without one, selects its row alone.
                    onClicked: (mouse) => {
                        if (mouse.button === Qt.LeftButton) view.panel.clickRow(slot.row.entry)
                    }
                    onDoubleClicked: view.panel.activateRow(slot.row.entry)
                }
                // The fold control of a group, on its first line.
                MouseArea {
                    id: foldArea
                    objectName: slot.row ? "fold-" + slot.row.entry : ""
                    visible: !!slot.row && slot.row.kind === 1 && slot.row.chevron === true
                    y: slot.bandTop
                    width: 24 * view.panel.textScale; height: slot.bandHeight
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onPressed: view.panel.toggleGroup(slot.row.entry)
                    Icon {
                        anchors.centerIn: parent
                        size: 12
                        path: slot.row && slot.row.collapsed ? "icons/chevron-right.svg" : "icons/chevron-down.svg"
                        color: foldArea.containsMouse ? view.Theme.text : view.Theme.textMuted
                    }
                }
                // The fold control over the tile, above the row's pointer
                // handling: it shows while the pointer is over the tile.
                Item {
                    visible: tileBox.visible
                    anchors.fill: parent
                    clip: true
                    Loader {
                        active: tileBox.wanted
                        x: tilePlace.x; y: tilePlace.y
                        width: tilePlace.width; height: tilePlace.height
                        sourceComponent: Item {
                            objectName: slot.row ? "fold-" + slot.row.entry : ""
                            opacity: tileFold.containsMouse ? 1 : 0
                            Rectangle {
                                readonly property real s: view.panel.textScale
                                x: parent.width - width - 4 * s
                                y: 4 * s
                                width: Math.min(parent.width, 20 * s)
                                height: width
                                radius: width / 2
                                color: Qt.rgba(view.Theme.bgRootRaw.r, view.Theme.bgRootRaw.g, view.Theme.bgRootRaw.b, 166 / 255)
                                Icon {
                                    anchors.centerIn: parent
                                    size: 12
                                    path: slot.row && slot.row.collapsed ? "icons/chevron-right.svg" : "icons/chevron-down.svg"
                                    color: view.Theme.textBright
                                }
                            }
                            MouseArea {
                                id: tileFold
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onPressed: view.panel.toggleGroup(slot.row.entry)
                            }
                        }
                    }
                }
                // The control columns' places (by count, as the cells).
                Repeater {
                    model: view.controlColumns.length
                    ColumnPlace {
                        required property int index
                        readonly property var spec: view.controlColumns[index] || ({})
                        panel: view.panel
                        column: spec.column !== undefined ? spec.column : -1
                        pad: spec.pad || 0
                        centred: spec.centred !== false
                        shown: !!slot.row && slot.row.kind === 0
                               && (!spec.needsTrack || slot.row.track !== undefined)
                        control: spec.control || null
                        row: slot.row
                        rowHovered: rowHover.hovered
                    }
                }
                HoverHandler { id: rowHover }
            }
        }

        // The pill under the pointer while rows are dragged, drawn out of
        // sight (the body clips it) and handed to the drag as an image.
        DragPill {
            id: dragPill
            property url image
            function show(text) {
                label = text
                grabToImage((result) => { dragPill.image = result.url })
            }
            x: -width - 16
            count: 1
        }

        // A thin scroll indicator. The empty state stands in for the table,
        // so neither indicator shows over it.
        Rectangle {
            visible: !view.panel.showEmptyState && view.panel.contentHeight > body.height
            anchors.right: parent.right
            width: 4; radius: 2
            color: Theme.textFaint
            height: Math.max(24, body.height * body.height / Math.max(1, view.panel.contentHeight))
            y: (body.height - height) * view.panel.scrollOffset / Math.max(1, view.panel.contentHeight - body.height)
        }

        // The same along the bottom while the columns are wider than the view.
        Rectangle {
            objectName: "library-hscroll"
            visible: !view.panel.showEmptyState && view.panel.contentWidth > body.width
            anchors.bottom: parent.bottom
            height: 4; radius: 2
            color: Theme.textFaint
            width: Math.max(24, body.width * body.width / Math.max(1, view.panel.contentWidth))
            x: (body.width - width) * view.panel.scrollX / Math.max(1, view.panel.contentWidth - body.width)
        }

        // A library with rows never opens it.
        FolderPicker {
            id: folderPicker
            onAccepted: (folder) => view.panel.openFolder(folder)
        }
        MouseArea {
            anchors.fill: parent
            visible: view.panel.showEmptyState
            cursorShape: Qt.PointingHandCursor
            onClicked: folderPicker.open()
        }
        // Centred both ways with 12 px inside every edge; the texts wrap to
        // the room there is, so a narrow panel shows the whole note.
        Column {
            objectName: "library-empty"
            visible: view.panel.showEmptyState
            anchors.centerIn: parent
            width: Math.max(0, body.width - 24)
            spacing: 8
            Text {
                objectName: "library-empty-title"
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: I18n.t("library-empty-title")
                color: Theme.text
                font.pixelSize: Theme.fontPx * 1.125
            }
            Text {
                objectName: "library-empty-note"
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: I18n.t("library-empty-note")
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx
            }
        }
    }

    // Frames of a glide towards the playing row.
    Timer {
        interval: 16
        repeat: true
        running: view.panel.gliding
        property double last: 0
        onRunningChanged: last = Date.now()
        onTriggered: {
            const now = Date.now()
            view.panel.glideFrame((now - last) / 1000)
            last = now
        }
    }

    PopupMenuSlot {
        id: rowMenu
        objectName: "library-row-menu"
    }

    // The table holds the keys: the kit's ring, drawn just inside the panel's
    // edge so no neighbour or clip hides it.
    FocusRing {
        objectName: "library-focus-ring"
        anchors.margins: 1.5
        controlRadius: 0
        focused: view.activeFocus
    }

    // Over the rows, below the band and the column header it would hide.
    TypeAheadBadge {
        anchors.top: header.bottom
        typed: view.panel.badge
        shown: view.panel.badge.length > 0
    }

    // Sees every press over the panel before the items under it, which then
    // take it as if it were not here: a press anywhere ends the type-ahead phrase.
    MouseArea {
        objectName: "library-press-watch"
        anchors.fill: parent
        z: 100
        acceptedButtons: Qt.AllButtons
        onPressed: (mouse) => {
            view.panel.pressedOver()
            mouse.accepted = false
        }
    }
}
