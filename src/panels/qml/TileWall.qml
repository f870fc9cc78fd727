import QtQuick
import QtQuick.Controls as QQC
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Panels

// A tile wall (albums, artists or genres): lines of square tiles across the
// panel, scrolling along the other way, with an optional letter rail. Only
// the lines in view exist: a fixed pool of line items, each keeping its line
// while that line stays in view, each a row of `lanes` tiles read from the
// wall by index. A click picks, Shift and Ctrl extend, a double click plays.
Rectangle {
    id: view
    property var panel
    readonly property var wall: panel ? panel.wall : null
    readonly property var look: wall ? wall.look : ({})
    readonly property bool vertical: look.vertical !== false
    readonly property real gap: look.gap || 0
    readonly property real nominal: look.tile || 192
    readonly property int maxLines: {
        if (!wall || !look.labels || wall.count === 0) return 0
        const first = wall.tile(0)
        return first.lines ? first.lines.length : 0
    }
    // The caption block: 4 px above an 18 px name line and a 16 px line for
    // each further one, in the small sizes a tile's width has room for. The
    // album wall's grows with its caption lines; the artist and genre walls'
    // keeps one height whether or not the tally shows.
    readonly property real nameLineHeight: 18 * Theme.textScale
    readonly property real lineHeight: 16 * Theme.textScale
    readonly property real caption: look.labels
        ? (look.captionBase !== undefined ? look.captionBase : 24 + 16 * maxLines) * Theme.textScale
        : 0
    readonly property real across: vertical ? flick.width : flick.height
    // As the kit's lane count: tiles fill the line, at least 1 px each.
    readonly property int lanes: {
        if (!(across > 0)) return 1
        const span = vertical ? nominal + gap : nominal + caption + gap
        return Math.max(1, Math.min(Math.floor(across), Math.ceil((across + gap) / span)))
    }
    readonly property real tileSize: Math.max(1, (across - gap * (lanes - 1)) / lanes
                                                  - (vertical ? 0 : caption))
    readonly property real pitch: vertical ? tileSize + caption + gap : tileSize + gap
    readonly property int count: wall ? wall.count : 0
    readonly property int lineCount: Math.ceil(count / lanes)
    readonly property real along: vertical ? flick.height : flick.width
    readonly property real offset: vertical ? flick.contentY : flick.contentX
    // Half a pixel of slack: a line scrolled to its top lands on a whole
    // pixel, which can fall a fraction short of its fractional pitch.
    readonly property int firstLine: Math.max(0, Math.floor((offset + 0.5) / pitch))
    readonly property int poolSize: Math.max(1, Math.ceil(along / pitch) + 1)
    // Every tile but the playing one fades while something plays, or
    // always when asked to; a hovered tile shows in full.
    readonly property bool pushedBack: wall !== null && (wall.isPlaying || look.dimAlways === true)
    readonly property bool dimming: pushedBack && look.dimOthers === true
    // The other covers drawn in grayscale while something plays.
    readonly property bool draining: pushedBack && look.desaturate === true
    // A colour drained to its luminance, as the drained covers are.
    function greyOf(c) {
        const l = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b
        return Qt.rgba(l, l, l, c.a)
    }
    // A glide or jump towards the playing tile's line, until it is reached
    // or the user scrolls.
    property bool pursuing: false
    property int pursueLine: -1
    property bool pursueGlides: false
    // The last press travelled past the dead zone: its release picks nothing.
    property bool dragged: false
    // The tile a restored wall opens at, kept until the wall is scrolled
    // another way: the layout may settle over a few passes (the window and
    // the dock growing to their sizes), and each one puts its line first
    // again.
    property int anchorTile: -1
    // The first tile of the letter the rail last jumped to: its mark stays
    // lit until the wall is scrolled or moved another way.
    property int railTarget: -1
    objectName: "tile-wall"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    // Scrolls the wall to `to` along its lines, as far as the wall reaches.
    function scrollAlong(to) {
        const most = Math.max(0, lineCount * pitch - along)
        const clamped = Math.min(most, Math.max(0, to))
        if (vertical) flick.contentY = clamped
        else flick.contentX = clamped
    }
    function scrollToLine(line) {
        scrollAlong(line * pitch)
    }
    // Centres a line in the view, as far as the wall reaches: a key move or
    // a typed match lands in the middle, with the lines around it in view.
    function centreLine(line) {
        anchorTile = -1
        scrollAlong(line * pitch + (pitch - gap - along) / 2)
    }
    // Browsing restarts the quiet time after which the wall returns to
    // what plays.
    function touched() {
        anchorTile = -1
        if (look.resume === true) holdOff.touch()
    }
    function stopPursuit() {
        railTarget = -1
        pursuing = false
        if (wall) wall.followed()
    }
    function pointerAlong(item, mouse) {
        const p = item.mapToItem(null, mouse.x, mouse.y)
        return vertical ? p.y : p.x
    }
    function dragBegin(item, mouse) {
        stopPursuit()
        dragged = false
        fling.begin(pointerAlong(item, mouse))
        touched()
    }
    function dragMove(item, mouse) {
        const d = fling.move(pointerAlong(item, mouse))
        if (d !== 0) Scroll.addOffset(flick, !vertical, d)
    }
    function dragEnd() {
        dragged = fling.pastDeadZone
        fling.release()
    }
    function openMenu(index, item, x, y) {
        menu.model = wall.tileMenu(index)
        const at = item.mapToItem(view, x, y)
        menu.x = at.x; menu.y = at.y
        menu.open()
    }
    function restoreIfAsked() {
        if (!wall || !(across > 0) || count === 0) return
        if (wall.restore >= 0) {
            // Kept as asked: the tiles may still be arriving, and each later
            // pass scrolls to it as far as they reach.
            anchorTile = wall.restore
            wall.restored()
        }
        if (anchorTile >= 0) scrollToLine(Math.floor(Math.min(anchorTile, count - 1) / lanes))
        if (wall.scrollLine >= 0) {
            railTarget = -1
            centreLine(wall.scrollLine)
            wall.scrolled()
        }
        if (wall.followTile >= 0) {
            anchorTile = -1
            railTarget = -1
            pursueLine = Math.floor(wall.followTile / lanes)
            pursueGlides = wall.glide
            wall.followed()
            pursuing = true
        }
    }
    // The pictures of the lines about to show are asked for after the shown
    // tiles asked for theirs, once per change of the lines shown, the tiles
    // or the pictures: a step that shows no new line asks nothing.
    function askAhead() {
        if (wall && visible && count > 0)
            wall.askAhead(firstLine, Math.min(lineCount, firstLine + poolSize), lanes)
    }
    onFirstLineChanged: {
        if (wall) wall.firstVisible(firstLine * lanes)
        Qt.callLater(askAhead)
    }
    onLanesChanged: {
        restoreIfAsked()
        Qt.callLater(askAhead)
    }
    onPoolSizeChanged: Qt.callLater(askAhead)
    onVisibleChanged: Qt.callLater(askAhead)
    onPitchChanged: if (anchorTile >= 0) restoreIfAsked()
    onAlongChanged: if (anchorTile >= 0) restoreIfAsked()
    onAcrossChanged: if (wall) wall.extent = across
    onCaptionChanged: if (wall) wall.caption = caption
    onWallChanged: if (wall) {
        wall.extent = across
        wall.caption = caption
    }
    Connections {
        target: view.wall
        function onChanged() {
            view.restoreIfAsked()
            Qt.callLater(view.askAhead)
        }
        // The rail's jump named a tile of the tiles before.
        function onRebuilt() { view.railTarget = -1 }
        function onPicturesChanged() { Qt.callLater(view.askAhead) }
        function onInteracted() { view.touched() }
    }
    Binding {
        target: view.wall
        property: "light"
        value: view.Theme.light  // the view's: a Binding's own never sees the panel's scope
        when: view.wall !== null
    }

    DragFling { id: fling }
    IdleHoldOff {
        id: holdOff
        onElapsed: if (view.wall) view.wall.resumeIdle()
    }
    // One frame loop for the fling's coasting and the way to the playing
    // line; it runs only while one of them moves and the wall shows.
    FrameAnimation {
        id: frames
        objectName: "wall-frames"
        running: view.visible && !fling.pressed && (fling.coasting || view.pursuing)
        onTriggered: {
            const dt = Math.min(frameTime, 0.05)
            const d = fling.step(dt)
            if (d !== undefined) Scroll.addOffset(flick, !view.vertical, d)
            if (!view.pursuing) return
            const goal = Scroll.centreForIndex(flick, !view.vertical, view.pursueLine,
                                               view.lineCount)
            if (goal === undefined) return
            if (view.pursueGlides) {
                if (!Scroll.smoothStep(flick, !view.vertical, goal, dt)) view.pursuing = false
            } else if (Scroll.jump(flick, !view.vertical, goal)) {
                view.pursuing = false
            }
        }
    }
    Component.onCompleted: restoreIfAsked()

    // The wall's own search box, above the tiles while its search is on.
    Rectangle {
        id: searchRow
        objectName: "wall-search-row"
        visible: view.wall !== null && view.wall.searchShown
        width: parent.width
        height: visible ? 36 : 0
        color: Theme.bgToolbar
        // A hidden field would keep the keyboard and take what is typed
        // unseen: the tiles' keys have it instead.
        onVisibleChanged: if (!visible && searchInput.activeFocus) keys.forceActiveFocus()
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
        Rectangle {
            x: 8; width: parent.width - 16
            anchors.verticalCenter: parent.verticalCenter
            height: 24; radius: 4
            color: Theme.bgInput
            TextInput {
                selectionColor: Theme.accent
                selectedTextColor: Theme.textOnAccent
                activeFocusOnTab: true
                id: searchInput
                objectName: "wall-search"
                anchors.fill: parent
                anchors.leftMargin: 8
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                color: Theme.text
                font.pixelSize: Theme.fontPx
                text: view.wall ? view.wall.searchText : ""
                onTextEdited: view.wall.setSearchText(text)
                // Escape stays in the field: it empties a field holding
                // text, and an empty one hands the keys back to the tiles.
                Keys.onEscapePressed: {
                    if (text !== "") view.wall.setSearchText("")
                    else keys.forceActiveFocus()
                }
                Text {
                    objectName: "wall-search-placeholder"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    visible: parent.text === ""
                    text: I18n.t("query-search")
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx
                }
            }
        }
    }

    // Why the last play failed, until a play goes through.
    Rectangle {
        id: statusStrip
        objectName: "wall-status"
        visible: view.wall !== null && view.wall.playError !== ""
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
            text: view.wall ? view.wall.playError : ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx
        }
    }

    NavArea {
        id: keys
        objectName: "wall-keys"
        anchors.top: searchRow.bottom
        anchors.bottom: statusStrip.top
        anchors.left: parent.left
        anchors.right: parent.right
        handler: view.wall
        focus: true
        activeFocusOnTab: true
        KeyContext.context: view.wall ? view.wall.keyContext : ""
        KeyContext.actions: ["zyv::TypeAheadNext", "zyv::TypeAheadPrev"]
        KeyContext.typeAhead: true
        KeyContext.onTriggered: (action) => view.wall.cycle(action === "zyv::TypeAheadPrev")

    // The rail along the wall's edge: 2 px either side of its letters and a
    // line in the border colour on the edge that faces the tiles.
    Item {
        id: railBox
        objectName: "wall-rail-box"
        readonly property bool atEnd: view.look.lettersEnd !== false
        visible: view.look.letters === true && rail.shown
        x: view.vertical ? (atEnd ? keys.width - width : 0) : 0
        y: view.vertical ? 0 : (atEnd ? keys.height - height : 0)
        width: view.vertical ? rail.implicitWidth + 5 : keys.width
        height: view.vertical ? keys.height : rail.implicitHeight + 5
        LetterRail {
            id: rail
            objectName: "wall-letter-rail"
            horizontal: !view.vertical
            extent: view.vertical ? keys.height : keys.width
            compact: view.look.lettersCompact === true
            entries: view.wall ? view.wall.letters : []
            // The stop of the tile the rail jumped to, else of the first tile
            // in view.
            activeIndex: {
                const first = view.railTarget >= 0 ? view.railTarget : view.firstLine * view.lanes
                let at = -1
                for (let i = 0; i < entries.length && entries[i].target <= first; ++i) at = i
                return at
            }
            x: view.vertical ? (railBox.atEnd ? 3 : 2) : 0
            y: view.vertical ? 0 : (railBox.atEnd ? 3 : 2)
            width: view.vertical ? implicitWidth : railBox.width
            height: view.vertical ? railBox.height : implicitHeight
            onPicked: (target) => {
                view.stopPursuit()
                view.touched()
                view.railTarget = target
                view.scrollToLine(Math.floor(target / view.lanes))
            }
        }
        Rectangle {
            objectName: "wall-rail-border"
            color: Theme.border
            x: view.vertical && !railBox.atEnd ? railBox.width - 1 : 0
            y: !view.vertical && !railBox.atEnd ? railBox.height - 1 : 0
            width: view.vertical ? 1 : railBox.width
            height: view.vertical ? railBox.height : 1
        }
    }

    Flickable {
        id: flick
        objectName: view.look.listId || "wall-scroll"
        readonly property real railSpace: railBox.visible
            ? (view.vertical ? railBox.width : railBox.height) : 0
        readonly property bool railAtStart: view.look.lettersEnd === false
        x: view.vertical && railAtStart ? railSpace : 0
        y: !view.vertical && railAtStart ? railSpace : 0
        width: keys.width - (view.vertical ? railSpace : 0)
        height: keys.height - (view.vertical ? 0 : railSpace)
        contentWidth: view.vertical ? width : view.lineCount * view.pitch
        contentHeight: view.vertical ? view.lineCount * view.pitch : height
        flickableDirection: view.vertical ? Flickable.VerticalFlick : Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        // Dragging and coasting are the wall's own (DragFling), as is the wheel.
        interactive: false
        clip: true
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            objectName: "wall-scrollbar"
            visible: view.vertical
            policy: QQC.ScrollBar.AsNeeded
        }
        QQC.ScrollBar.horizontal: QQC.ScrollBar {
            objectName: "wall-scrollbar-horizontal"
            visible: !view.vertical
            policy: QQC.ScrollBar.AsNeeded
        }

        Repeater {
            model: view.poolSize
            Item {
                id: lineItem
                // The pool slot keeps its line while that line is in view.
                readonly property int line: view.firstLine
                    + ((index - view.firstLine % view.poolSize) + view.poolSize) % view.poolSize
                visible: line < view.lineCount
                x: view.vertical ? 0 : line * view.pitch
                y: view.vertical ? line * view.pitch : 0
                width: view.vertical ? flick.width : view.tileSize
                height: view.vertical ? view.tileSize + view.caption : flick.height

                Repeater {
                    model: lineItem.visible && view.wall ? view.lanes : 0
                    TileWallTile { host: view; line: lineItem.line; tabStop: keys }
                }
            }
        }
    }

    // The wheel scrolls the wall; on a horizontal wall a purely vertical
    // turn scrolls it sideways.
    MouseArea {
        anchors.fill: flick
        acceptedButtons: Qt.NoButton
        onWheel: (wheel) => {
            const step = (d) => d / 120 * 3 * Math.ceil(Theme.fontPx * 1.35)
            let amount
            if (view.vertical)
                amount = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : step(wheel.angleDelta.y)
            else if (wheel.angleDelta.x !== 0 || wheel.pixelDelta.x !== 0)
                amount = wheel.pixelDelta.x !== 0 ? wheel.pixelDelta.x : step(wheel.angleDelta.x)
            else
                amount = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : step(wheel.angleDelta.y)
            view.stopPursuit()
            view.touched()
            Scroll.addOffset(flick, !view.vertical, amount)
        }
    }

    // A right press on the ground: the panel menu alone.
    MouseArea {
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => view.openMenu(-1, view, mouse.x, mouse.y)
    }

    PopupMenu { id: menu; objectName: "wall-menu" }

    TypeAheadBadge {
        objectName: "wall-badge"
        typed: view.wall ? view.wall.typed : ""
        shown: view.wall !== null && view.wall.badgeShown
    }

    Text {
        objectName: "wall-empty"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.max(0, keys.width - 24)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: view.count === 0 && !libraryEmpty.visible && text !== ""
        text: view.wall ? view.wall.emptyText : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx
    }

    // No tracks and nothing pending: a click adds a music folder.
    Item {
        id: libraryEmpty
        objectName: view.look.emptyId || "grid-empty"
        anchors.fill: parent
        visible: view.wall !== null && view.wall.libraryEmpty
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: view.wall.pickRoot()
        }
        Column {
            anchors.centerIn: parent
            width: Math.max(0, parent.width - 24)
            spacing: 8
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: I18n.t("library-empty-title")
                color: Theme.text
                font.pixelSize: Theme.fontPx * 1.125
            }
            Text {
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
    FolderPicker {
        id: folderPicker
        onAccepted: (folder) => view.wall.folderChosen(folder)
        onRejected: view.wall.folderChosen("")
    }
    Connections {
        target: view.wall
        function onFolderWanted() { folderPicker.open() }
    }
    }
}
