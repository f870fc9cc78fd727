import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The source browser: the picker while no source is chosen; else the top
// bar (mark, search, library switch), the crumbs, the view chips, the
// node's toolbar with the field chips, the messages, what plays, and the
// page's rows. A veil lies over the rows while a page is being opened.
Rectangle {
    id: view
    property var panel

    objectName: "source-browser-view"
    readonly property var messages: [
        // Tones of the kit's callout: 0 information, 2 warning, 3 error.
        {name: "problem", title: view.panel.problem, detail: "", plugins: true, tone: 2},
        {name: "failed", title: view.panel.loadError.length > 0
             ? I18n.t("source-browser-failed", {source: view.panel.sourceLabel}) : "",
         detail: view.panel.loadError, plugins: false, tone: 3},
        {name: "error", title: view.panel.errorTitle, detail: view.panel.errorDetail, plugins: false,
         tone: 3},
        {name: "notice", title: view.panel.notice, detail: "", plugins: view.panel.noticeSetup,
         tone: view.panel.noticeSetup ? 2 : 0}
    ]
    color: Theme.ground(Theme.bgRoot)
    focus: true
    activeFocusOnTab: true

    Keys.onPressed: (event) => {
        const names = {[Qt.Key_Up]: "up", [Qt.Key_Down]: "down", [Qt.Key_Return]: "enter",
                       [Qt.Key_Enter]: "enter", [Qt.Key_Escape]: "escape", [Qt.Key_A]: "a"}
        const m = event.modifiers
        event.accepted = view.panel.keyDown(names[event.key] || "", (m & Qt.ShiftModifier) !== 0,
                                            (m & (Qt.ControlModifier | Qt.MetaModifier)) !== 0)
    }

    Connections {
        target: view.panel
        function onScrollTo(row) { list.positionViewAtIndex(row, ListView.Contain) }
        function onDrawn() { Qt.callLater(view.checkNearEnd) }
    }

    function checkNearEnd() {
        if (!view.visible || !view.panel.hasSource) return
        const last = list.indexAt(list.width / 2, list.contentY + list.height - 1)
        if (last < 0 || last + 20 >= list.count) view.panel.nearEnd()
    }

    ColumnLayout {
        objectName: "source-picker"
        visible: !view.panel.hasSource
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        Item { Layout.fillHeight: true }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: I18n.t("source-browser-pick")
            color: Theme.text
            font.pixelSize: Theme.fontPx * 1.125
        }
        Text {
            objectName: "source-picker-none"
            Layout.alignment: Qt.AlignHCenter
            visible: view.panel.sources.length === 0
            text: I18n.t("source-browser-no-sources")
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.875
        }
        LayoutRepeater {
            model: view.panel.hasSource ? [] : view.panel.sources
            delegate: SmallButton {
                required property var modelData
                required property int index
                objectName: "source-pick" + index
                Layout.alignment: Qt.AlignHCenter
                icon: "icons/globe.svg"
                label: modelData.label
                onActivated: view.panel.chooseSource(modelData.key)
            }
        }
        Item { Layout.fillHeight: true }
    }

    ColumnLayout {
        visible: view.panel.hasSource
        anchors.fill: parent
        spacing: 0

        // Top bar.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: top.implicitHeight + 8
            color: "transparent"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            RowLayout {
                id: top
                anchors.fill: parent
                anchors.leftMargin: 8; anchors.rightMargin: 8
                anchors.topMargin: 4; anchors.bottomMargin: 4
                spacing: 8
                Item {
                    objectName: "source-mark"
                    implicitWidth: view.panel.sourceIcon.length > 0 ? 18 : Math.min(200, markText.implicitWidth)
                    implicitHeight: 18
                    Icon {
                        visible: view.panel.sourceIcon.length > 0
                        anchors.centerIn: parent
                        path: view.panel.sourceIcon; size: 18
                        color: Theme.textBright
                    }
                    Text {
                        id: markText
                        visible: view.panel.sourceIcon.length === 0
                        anchors.fill: parent
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: view.panel.sourceLabel
                        color: Theme.textBright
                        font.pixelSize: Theme.fontPx * 0.875
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: view.panel.openRoot()
                    }
                }
                // The panel's search box, with the library's values as
                // suggestions; Escape in an empty box hands the keys back.
                SearchBox {
                    id: search
                    objectName: "source-search"
                    Layout.fillWidth: true
                    box: view.panel.searchBox
                    Connections {
                        target: view.panel.searchBox
                        function onBox_event(kind) { if (kind === 3) view.forceActiveFocus() }
                    }
                    // A view closed while the box held the keys gives them back.
                    Component.onDestruction: if (view.panel) view.panel.searchBox.focus_reported(false)
                }
                SmallButton {
                    objectName: "source-library"
                    icon: "icons/list-music.svg"
                    label: I18n.t("source-browser-library")
                    selected: view.panel.libraryView
                    onActivated: view.panel.toggleLibrary()
                }
            }
        }

        // Crumbs.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: crumbRow.implicitHeight + 8
            color: "transparent"
            clip: true
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            Row {
                id: crumbRow
                x: 8; y: 4
                spacing: 4
                Repeater {
                    model: view.panel.crumbs
                    delegate: Row {
                        required property var modelData
                        required property int index
                        spacing: 4
                        Icon {
                            visible: index > 0
                            anchors.verticalCenter: parent.verticalCenter
                            path: "icons/chevron-right.svg"; size: 12
                            color: Theme.textFaint
                        }
                        Text {
                            objectName: "source-crumb" + index
                            // The results of the location's own search lead
                            // nowhere else: that crumb is plain text.
                            readonly property bool leads: modelData.target >= 0
                            text: modelData.label
                            color: (leads && crumbArea.containsMouse)
                                   || index === view.panel.crumbs.length - 1
                                   ? Theme.text : Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                            MouseArea {
                                id: crumbArea
                                anchors.fill: parent
                                enabled: parent.leads
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: view.panel.crumbClicked(modelData.target)
                            }
                        }
                    }
                }
            }
        }

        // Views.
        Rectangle {
            Layout.fillWidth: true
            visible: view.panel.views.length > 0
            implicitHeight: visible ? viewFlow.implicitHeight + 8 : 0
            color: "transparent"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            Flow {
                id: viewFlow
                x: 8; y: 4; width: parent.width - 16
                spacing: 4
                Repeater {
                    model: view.panel.views
                    delegate: ViewChip {
                        required property var modelData
                        required property int index
                        objectName: "source-view" + index
                        label: modelData.label
                        chosen: modelData.chosen
                        onActivated: view.panel.viewChosen(modelData.id)
                    }
                }
            }
        }

        // Toolbar: the node's actions, the sort note, the field chips.
        Rectangle {
            Layout.fillWidth: true
            visible: view.panel.nodeActions || view.panel.fields.length > 0
            implicitHeight: visible ? tools.implicitHeight + 8 : 0
            color: "transparent"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            RowLayout {
                id: tools
                anchors.fill: parent
                anchors.leftMargin: 8; anchors.rightMargin: 8
                anchors.topMargin: 4; anchors.bottomMargin: 4
                spacing: 8
                Row {
                    visible: view.panel.nodeActions
                    spacing: 4
                    SmallButton {
                        objectName: "source-play-page"
                        pill: true
                        opacity: view.panel.nodeBusy ? 0.5 : 1
                        icon: "icons/play.svg"; label: I18n.t("source-browser-play")
                        onActivated: view.panel.playPage(0)
                    }
                    SmallButton {
                        objectName: "source-next-page"
                        pill: true
                        opacity: view.panel.nodeBusy ? 0.5 : 1
                        icon: "icons/skip-forward.svg"; label: I18n.t("panel-play-next")
                        onActivated: view.panel.playPage(1)
                    }
                    SmallButton {
                        objectName: "source-queue-page"
                        pill: true
                        opacity: view.panel.nodeBusy ? 0.5 : 1
                        icon: "icons/list-music.svg"; label: I18n.t("panel-add-to-queue")
                        onActivated: view.panel.playPage(2)
                    }
                    SmallButton {
                        objectName: "source-keep-page"
                        visible: view.panel.keepLabel.length > 0
                        opacity: view.panel.keepBusy ? 0.5 : 1
                        icon: view.panel.keepLabel === I18n.t("source-browser-add-to-library")
                              ? "icons/plus.svg" : "icons/minus.svg"
                        label: view.panel.keepLabel
                        onActivated: view.panel.keepNode()
                    }
                }
                Text {
                    objectName: "source-sorted-note"
                    Layout.fillWidth: true
                    text: view.panel.sortedNote
                    color: Theme.textFaint
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontPx * 0.75
                }
                LayoutRepeater {
                    model: view.panel.fields
                    delegate: FieldChip {
                        required property var modelData
                        required property int index
                        objectName: "source-field" + index
                        label: modelData.label
                        chosen: modelData.chosen
                        onActivated: view.panel.sortBy(modelData.chosen ? "" : modelData.id)
                    }
                }
            }
        }

        // Messages, by a fixed count: each reads its texts, so a new problem
        // or error keeps the message items and only their bindings follow (a
        // new array would make them all again, under a layout that lays out
        // what it held until its next frame).
        Repeater {
            model: view.messages.length
            delegate: Rectangle {
                required property int index
                readonly property var note: view.messages[index]
                objectName: "source-message-" + note.name
                visible: note.title.length > 0
                Layout.fillWidth: true
                implicitHeight: visible ? message.implicitHeight + 12 : 0
                color: "transparent"
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
                ColumnLayout {
                    id: message
                    // Placed, not filled: a hidden message is 0 high, and the
                    // callout must not be squeezed below nothing.
                    x: 8; y: 6; width: Math.max(0, parent.width - 16)
                    spacing: 8
                    Callout {
                        objectName: "source-message-block"
                        Layout.fillWidth: true
                        tone: note.tone
                        title: note.title
                        lines: note.detail.length > 0 ? [note.detail] : []
                    }
                    Row {
                        spacing: 4
                        visible: note.plugins || (note.name === "notice" && view.panel.noticeLink.length > 0)
                        SmallButton {
                            visible: note.plugins
                            icon: "icons/plug.svg"; label: I18n.t("source-browser-open-plugins")
                            onActivated: view.panel.openPlugins()
                        }
                        SmallButton {
                            visible: note.name === "notice" && view.panel.noticeLink.length > 0
                            icon: "icons/external-link.svg"; label: view.panel.noticeLink
                            onActivated: view.panel.openNoticeLink()
                        }
                    }
                }
            }
        }

        // The strip: what plays from this source now and what comes next.
        Rectangle {
            id: strip
            objectName: "source-now-playing"
            Layout.fillWidth: true
            visible: view.panel.stripShown
            implicitHeight: visible ? stripColumn.implicitHeight : 0
            color: "transparent"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            MouseArea {
                objectName: "source-queue-menu"
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onPressed: (mouse) => view.openQueueMenu("", mapToItem(view, mouse.x, mouse.y))
            }
            ColumnLayout {
                id: stripColumn
                width: parent.width
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        Layout.topMargin: 8; Layout.leftMargin: 8; Layout.bottomMargin: 4
                        text: I18n.t("source-browser-now-playing")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                        font.weight: Font.DemiBold
                    }
                    Item { Layout.fillWidth: true }
                    Rectangle {
                        objectName: "source-back-to-playing"
                        visible: view.panel.backChip.length > 0
                        Layout.topMargin: 8; Layout.rightMargin: 8; Layout.bottomMargin: 4
                        implicitWidth: chipRow.implicitWidth + 8
                        implicitHeight: chipRow.implicitHeight + 2
                        radius: 6
                        color: chipArea.containsMouse ? Theme.bgControlHover : "transparent"
                        Row {
                            id: chipRow
                            x: 4; anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Text {
                                objectName: "source-back-label"
                                text: view.panel.backChip
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                path: "icons/chevron-right.svg"; size: 12
                                color: Theme.textMuted
                            }
                        }
                        MouseArea {
                            id: chipArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: view.panel.returnToPlaying()
                        }
                    }
                }
                EntryRow {
                    objectName: "source-now"
                    host: view
                    Layout.fillWidth: true
                    entry: view.panel.nowEntry
                }
                RowLayout {
                    visible: view.panel.upNext.length > 0
                    Layout.fillWidth: true
                    Layout.rightMargin: 4
                    Text {
                        Layout.topMargin: 8; Layout.leftMargin: 8; Layout.bottomMargin: 4
                        text: I18n.t("source-browser-up-next")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                        font.weight: Font.DemiBold
                    }
                    Item { Layout.fillWidth: true }
                    IconButton {
                        objectName: "source-up-next-toggle"
                        icon: view.panel.upNextOpen ? "icons/chevron-up.svg" : "icons/chevron-down.svg"
                        onActivated: view.panel.toggleUpNext()
                    }
                }
                LayoutRepeater {
                    model: view.panel.upNextOpen ? view.panel.upNext : []
                    delegate: EntryRow {
                        host: view
                        required property var modelData
                        required property int index
                        objectName: "source-next" + index
                        Layout.fillWidth: true
                        entry: modelData
                    }
                }
                // Closed: the first entry on one compact line.
                Rectangle {
                    id: compact
                    objectName: "source-next"
                    readonly property var entry: view.panel.upNext.length > 0 ? view.panel.upNext[0] : ({})
                    visible: !view.panel.upNextOpen && view.panel.upNext.length > 0
                    Layout.fillWidth: true
                    implicitHeight: visible ? 40 : 0
                    color: compact.entry.picked === true
                           ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.149) : "transparent"
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8; anchors.rightMargin: 8
                        spacing: 8
                        ArtCell {
                            size: 20
                            picture: compact.entry.picture
                            fallback: "icons/music.svg"
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Text {
                                objectName: "source-next-word"
                                text: I18n.t("source-browser-up-next")
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                            Text {
                                objectName: "source-next-title"
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                text: compact.entry.title || ""
                                color: Theme.text
                                font.pixelSize: Theme.fontPx * 0.8125
                            }
                            Text {
                                visible: (compact.entry.subtitle || "").length > 0
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                text: compact.entry.subtitle || ""
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onPressed: (mouse) => view.pressEntry(compact.entry, mouse, this, 1)
                        onDoubleClicked: (mouse) => view.pressEntry(compact.entry, mouse, this, 2)
                    }
                }
            }
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: content
                objectName: "source-listing"
                anchors.fill: parent
                states: State {
                    name: "veiled"
                    when: view.panel.loading && view.visible
                    PropertyChanges { target: content; opacity: 0.45 }
                }
                transitions: Transition {
                    to: "veiled"
                    NumberAnimation { property: "opacity"; duration: 350; easing.type: Easing.OutQuint }
                }

                Text {
                    objectName: "source-empty"
                    visible: view.panel.empty && !view.panel.loading && view.panel.notice.length === 0
                    anchors.centerIn: parent
                    text: I18n.t("source-browser-empty")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.875
                }

                ListView {
                    id: list
                    objectName: "source-rows"
                    anchors.fill: parent
                    clip: true
                    model: view.panel.listing
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    onWidthChanged: view.panel.setContentWidth(width)
                    Component.onCompleted: view.panel.setContentWidth(width)
                    // Slots within 20 of the end in view ask for the page's next rows.
                    onContentYChanged: view.checkNearEnd()
                    onHeightChanged: view.checkNearEnd()
                    onCountChanged: Qt.callLater(view.checkNearEnd)
                    delegate: Item {
                        id: slotItem
                        required property int index
                        required property string slot
                        required property int first
                        required property int end
                        required property real slotHeight
                        required property string kind
                        required property string title
                        required property var subtitle
                        required property var icon
                        required property var selected
                        required property var playing
                        required property var busy
                        required property var saved
                        required property var kept
                        required property var collection
                        required property var cells
                        required property var duration
                        required property var number
                        required property var picture
                        required property var syncing
                        objectName: slot === "shelf" ? "source-shelf" + first
                                  : slot === "line" ? "source-line" + first
                                  : (kind === "section" ? "source-section" : "source-row") + first
                        width: ListView.view.width
                        height: slotHeight
                        NumberAnimation on opacity {
                            id: fade
                            running: false
                            to: 1
                            easing.type: Easing.InOutQuad
                        }
                        Component.onCompleted: {
                            const left = view.panel.fadeFirst >= 0 && first >= view.panel.fadeFirst
                                         ? view.panel.fadeLeft() : 0
                            if (left > 0) {
                                const u = 1 - left / 0.35
                                opacity = u < 0.5 ? 2 * u * u : 1 - (2 - 2 * u) * (2 - 2 * u) / 2
                                fade.duration = left * 1000
                                fade.start()
                            }
                        }
                        Loader {
                            anchors.fill: parent
                            sourceComponent: slotItem.slot === "row"
                                             ? (slotItem.kind === "section" ? headingPiece : rowPiece)
                                             : tilesPiece
                        }

                        Component {
                            id: headingPiece
                            Item {
                                Text {
                                    anchors.left: parent.left; anchors.leftMargin: 8
                                    anchors.bottom: parent.bottom; anchors.bottomMargin: 4
                                    text: slotItem.title
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.75
                                    font.weight: Font.DemiBold
                                }
                                Row {
                                    visible: view.panel.tilesRevision >= 0 && view.panel.shelfArrows(slotItem.first)
                                    anchors.right: parent.right; anchors.rightMargin: 8
                                    anchors.bottom: parent.bottom; anchors.bottomMargin: 2
                                    spacing: 2
                                    IconButton {
                                        objectName: "source-shelf-back" + slotItem.first
                                        icon: "icons/chevron-left.svg"
                                        onActivated: view.panel.shelfArrow(slotItem.first, -1)
                                    }
                                    IconButton {
                                        objectName: "source-shelf-on" + slotItem.first
                                        icon: "icons/chevron-right.svg"
                                        onActivated: view.panel.shelfArrow(slotItem.first, 1)
                                    }
                                }
                            }
                        }

                        Component {
                            id: tilesPiece
                            Item {
                                id: tilesLine
                                readonly property real tileWidth: slotItem.slot === "shelf" ? 112 : view.panel.tileWidth
                                readonly property real offset: slotItem.slot === "shelf"
                                    ? (view.panel.shelfOffsets[String(slotItem.first)] || 0) : 0
                                clip: true
                                Row {
                                    x: 8 + tilesLine.offset
                                    y: 4
                                    spacing: 12
                                    Repeater {
                                        model: view.panel.tilesRevision >= 0 ? view.panel.tilesOf(slotItem.first, slotItem.end) : []
                                        delegate: Tile {
                                            host: view
                                            required property var modelData
                                            tile: modelData
                                            tileWidth: tilesLine.tileWidth
                                        }
                                    }
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    enabled: slotItem.slot === "shelf"
                                    acceptedButtons: Qt.NoButton
                                    onWheel: (wheel) => {
                                        if (!(wheel.modifiers & Qt.ShiftModifier)) {
                                            wheel.accepted = false
                                            return
                                        }
                                        const px = wheel.pixelDelta
                                        if (px.x !== 0 || px.y !== 0)
                                            view.panel.shelfWheel(slotItem.first, px.x, px.y, false)
                                        else
                                            view.panel.shelfWheel(slotItem.first, wheel.angleDelta.x / 40,
                                                                  wheel.angleDelta.y / 40, true)
                                    }
                                }
                            }
                        }

                        Component {
                            id: rowPiece
                            Rectangle {
                                id: line
                                readonly property int row: slotItem.first
                                color: slotItem.selected === true
                                       ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.149)
                                       : hover.hovered ? Theme.bgControlHover : "transparent"
                                HoverHandler { id: hover }
                                RowLayout {
                                    anchors.fill: parent
                                    anchors.leftMargin: 8; anchors.rightMargin: 8
                                    spacing: 8
                                    Text {
                                        visible: slotItem.number !== undefined && slotItem.kind === "track"
                                        Layout.preferredWidth: 20
                                        horizontalAlignment: Text.AlignRight
                                        text: slotItem.number !== undefined ? slotItem.number : ""
                                        color: Theme.textMuted
                                        font.pixelSize: Theme.fontPx * 0.75
                                    }
                                    ArtCell {
                                        size: 32
                                        picture: slotItem.picture
                                        fallback: slotItem.icon || "icons/music.svg"
                                        PlayingBars {
                                            visible: slotItem.playing === true && view.visible
                                            size: 32
                                            player: view.panel.player
                                        }
                                    }
                                    BusyIndicator {
                                        visible: slotItem.busy === true
                                        running: visible && view.visible
                                        Layout.preferredWidth: 16; Layout.preferredHeight: 16
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 1
                                        Text {
                                            Layout.fillWidth: true
                                            elide: Text.ElideRight
                                            text: slotItem.title
                                            color: slotItem.playing === true ? Theme.accent : Theme.text
                                            font.pixelSize: Theme.fontPx * 0.875
                                        }
                                        Text {
                                            Layout.fillWidth: true
                                            visible: text.length > 0
                                            elide: Text.ElideRight
                                            text: slotItem.subtitle || ""
                                            color: Theme.textMuted
                                            font.pixelSize: Theme.fontPx * 0.75
                                        }
                                    }
                                    Rectangle {
                                        objectName: slotItem.kind === "track" ? "source-track-check" + line.row : "source-keep" + line.row
                                        visible: slotItem.kind === "track" || slotItem.collection === true
                                        Layout.preferredWidth: 24; Layout.preferredHeight: 24
                                        radius: 6
                                        readonly property bool marked: slotItem.kind === "track" ? (slotItem.saved || "").length > 0 : slotItem.kept === true
                                        readonly property bool syncing: slotItem.kind === "node" && slotItem.syncing === true
                                        // A track kept through its collection is
                                        // taken out with it, not here.
                                        readonly property bool still: slotItem.kind === "track" && slotItem.saved === "kept"
                                        color: !markArea.containsMouse || still ? "transparent"
                                               : marked ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                                               : Theme.bgControlHover
                                        opacity: marked || syncing || hover.hovered ? 1 : 0
                                        BusyIndicator {
                                            anchors.fill: parent
                                            visible: parent.syncing
                                            running: visible && view.visible
                                        }
                                        Icon {
                                            anchors.centerIn: parent
                                            visible: !parent.syncing
                                            path: "icons/check.svg"; size: 14
                                            color: parent.marked ? Theme.accent : Theme.textMuted
                                        }
                                        Tooltip {
                                            tipId: slotItem.kind === "track" ? "source-track-check" + line.row : "source-keep" + line.row
                                            text: slotItem.kind === "track"
                                                  ? I18n.t(slotItem.saved === "saved" ? "source-browser-track-saved"
                                                           : slotItem.saved === "kept" ? "source-browser-track-kept"
                                                           : "source-browser-track-save")
                                                  : I18n.t(slotItem.kept === true ? "source-browser-synced" : "source-browser-sync")
                                        }
                                        MouseArea {
                                            id: markArea
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: parent.still ? Qt.ArrowCursor : Qt.PointingHandCursor
                                            onClicked: slotItem.kind === "track" ? view.panel.saveMark(line.row)
                                                                                 : view.panel.keepRow(line.row)
                                        }
                                    }
                                    Icon {
                                        visible: slotItem.kind === "node"
                                        path: "icons/chevron-right.svg"; size: 16
                                        color: Theme.textFaint
                                    }
                                    Text {
                                        visible: slotItem.kind === "track" && (slotItem.duration || "").length > 0
                                        text: slotItem.duration || ""
                                        color: Theme.textMuted
                                        font.pixelSize: Theme.fontPx * 0.75
                                    }
                                    // The cells are one item of the row's layout: a
                                    // repeater straight in the layout had it lay the row
                                    // out again from inside its own pass each time the
                                    // cells came (a polish loop under load).
                                    Row {
                                        visible: cellsOf.count > 0
                                        spacing: 8
                                        Repeater {
                                            id: cellsOf
                                            model: slotItem.cells
                                            delegate: Text {
                                                required property var modelData
                                                width: 64
                                                horizontalAlignment: Text.AlignRight
                                                elide: Text.ElideRight
                                                text: modelData
                                                color: Theme.textMuted
                                                font.pixelSize: Theme.fontPx * 0.75
                                            }
                                        }
                                    }
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    z: -1
                                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                                    onPressed: (mouse) => {
                                        view.forceActiveFocus()
                                        if (mouse.button === Qt.RightButton) {
                                            view.openRowMenu(line.row, mapToItem(view, mouse.x, mouse.y))
                                            return
                                        }
                                        view.panel.pressRow(line.row, (mouse.modifiers & Qt.ShiftModifier) !== 0,
                                                            (mouse.modifiers & Qt.ControlModifier) !== 0, 1)
                                    }
                                    onDoubleClicked: (mouse) => {
                                        if (mouse.button === Qt.LeftButton) view.panel.pressRow(line.row, false, false, 2)
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Item {
                objectName: "source-veil"
                visible: view.panel.loading && view.visible
                anchors.fill: parent
                BusyIndicator {
                    anchors.centerIn: parent
                    running: parent.visible
                    width: 24; height: 24
                }
            }
            BusyIndicator {
                objectName: "source-more"
                visible: view.panel.loadingMore && view.visible
                running: visible
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12
                width: 20; height: 20
            }
        }
    }

    function openRowMenu(row, at) {
        menu.model = view.panel.rowMenu(row)
        menu.x = at.x; menu.y = at.y
        menu.open()
    }
    function openQueueMenu(entry, at) {
        menu.model = view.panel.queueMenu(entry)
        menu.x = at.x; menu.y = at.y
        menu.open()
    }
    function pressEntry(entry, mouse, item, clicks) {
        if (!entry || !entry.entry) return
        view.forceActiveFocus()
        if (mouse.button === Qt.RightButton) {
            openQueueMenu(entry.entry, item.mapToItem(view, mouse.x, mouse.y))
            return
        }
        view.panel.pressEntry(entry.entry, clicks)
    }

    // Square art: the item's picture, else the fallback icon on a tile.
    component ArtCell: Rectangle {
        property int size: 32
        property var picture
        property string fallback: "icons/music.svg"
        Layout.preferredWidth: size; Layout.preferredHeight: size
        width: size; height: size
        radius: 6
        color: Theme.bgControl
        clip: true
        ThumbView {
            id: art
            anchors.fill: parent
            radius: 6
            Binding on image { when: picture !== undefined && picture !== null; value: picture }
        }
        Icon {
            anchors.centerIn: parent
            visible: art.empty
            path: fallback; size: 16
            color: Theme.textFaint
        }
    }

    // One strip row: art (with the level bars while it plays) and two lines.
    component EntryRow: Rectangle {
        id: entryRow
        property var host
        property var entry: ({})
        implicitHeight: 40
        color: entry.picked === true ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.149) : "transparent"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8; anchors.rightMargin: 8
            spacing: 8
            ArtCell {
                size: 32
                picture: entryRow.entry.picture
                PlayingBars {
                    visible: entryRow.entry.playing === true && host.visible
                    size: 32
                    player: host.panel.player
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                Text {
                    objectName: "source-entry-title"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: entryRow.entry.title || ""
                    color: entryRow.entry.playing === true ? Theme.accent : Theme.text
                    font.pixelSize: Theme.fontPx * 0.875
                }
                Text {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    elide: Text.ElideRight
                    text: entryRow.entry.subtitle || ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onPressed: (mouse) => host.pressEntry(entryRow.entry, mouse, this, 1)
            onDoubleClicked: (mouse) => host.pressEntry(entryRow.entry, mouse, this, 2)
        }
    }

    // A tile: square art with its keep mark, the title and a second line.
    component Tile: Item {
        id: tileItem
        property var host
        property var tile: ({})
        property real tileWidth: 112
        objectName: "source-tile" + tile.row
        width: tileWidth
        height: tileWidth + 2 + 2 + titleText.implicitHeight + subText.implicitHeight
        HoverHandler { id: tileHover }
        Column {
            spacing: 2
            Item {
                width: tileItem.tileWidth; height: tileItem.tileWidth
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: Theme.bgControl
                    clip: true
                    ThumbView {
                        id: tileArt
                        anchors.fill: parent
                        radius: 6
                        Binding on image { when: tileItem.tile.picture !== undefined && tileItem.tile.picture !== null; value: tileItem.tile.picture }
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: tileArt.empty
                        path: tileItem.tile.icon || "icons/music.svg"; size: 16
                        color: Theme.textFaint
                    }
                }
                Rectangle {
                    objectName: "source-tile-selected" + tileItem.tile.row
                    visible: tileItem.tile.selected === true
                    anchors.fill: parent
                    radius: 6
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.accent
                }
                Rectangle {
                    objectName: "source-tile-keep" + tileItem.tile.row
                    visible: tileItem.tile.collection === true
                    readonly property bool marked: tileItem.tile.kept === true || tileItem.tile.syncing === true
                    anchors.top: parent.top; anchors.topMargin: 4
                    anchors.right: parent.right; anchors.rightMargin: 4
                    width: 24; height: 24
                    radius: 6
                    color: keepArea.containsMouse ? Theme.bgControlHoverRaw : Theme.bgMenuRaw
                    opacity: marked || tileHover.hovered ? 1 : 0
                    BusyIndicator {
                        anchors.fill: parent
                        visible: tileItem.tile.syncing === true
                        running: visible && host.visible
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: tileItem.tile.syncing !== true
                        path: tileItem.tile.kept === true ? "icons/check.svg" : "icons/plus.svg"; size: 14
                        color: tileItem.tile.kept === true ? Theme.accent : Theme.textMuted
                    }
                    Tooltip {
                        tipId: "source-tile-keep" + tileItem.tile.row
                        text: I18n.t(tileItem.tile.kept === true ? "source-browser-synced" : "source-browser-sync")
                    }
                    MouseArea {
                        id: keepArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: host.panel.keepRow(tileItem.tile.row)
                    }
                }
            }
            Text {
                id: titleText
                width: tileItem.tileWidth
                elide: Text.ElideRight
                text: tileItem.tile.title || ""
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.875
            }
            Text {
                id: subText
                width: tileItem.tileWidth
                elide: Text.ElideRight
                text: tileItem.tile.subtitle || ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
            }
        }
        MouseArea {
            anchors.fill: parent
            z: -1
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            property point pressedAt
            onPressed: (mouse) => {
                host.forceActiveFocus()
                pressedAt = Qt.point(mouse.x, mouse.y)
                if (mouse.button === Qt.RightButton)
                    host.openRowMenu(tileItem.tile.row, mapToItem(host, mouse.x, mouse.y))
            }
            onClicked: (mouse) => {
                // A press that travelled is a drag, not a click.
                if (mouse.button !== Qt.LeftButton) return
                if (Math.abs(mouse.x - pressedAt.x) > 4 || Math.abs(mouse.y - pressedAt.y) > 4) return
                host.panel.pressTile(tileItem.tile.row, (mouse.modifiers & Qt.ShiftModifier) !== 0,
                                     (mouse.modifiers & Qt.ControlModifier) !== 0, 1)
            }
            onDoubleClicked: (mouse) => {
                if (mouse.button === Qt.LeftButton) host.panel.pressTile(tileItem.tile.row, false, false, 2)
            }
        }
    }

    // A view of the page: a pill, the view in force lit and not pressable.
    component ViewChip: FocusControl {
        id: viewChip
        property string label
        property bool chosen: false
        disabled: chosen
        ringRadius: height / 2
        implicitWidth: viewLabel.implicitWidth + 16
        implicitHeight: viewLabel.implicitHeight + 4
        Rectangle {
            objectName: "chip-background"
            anchors.fill: parent
            radius: height / 2
            color: viewChip.chosen ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                                   : Theme.bgControl
        }
        Text {
            id: viewLabel
            objectName: "chip-label"
            anchors.centerIn: parent
            text: viewChip.label
            color: viewChip.chosen ? Theme.textBright
                                   : viewChip.hovered ? Theme.text : Theme.textSecondary
            font.pixelSize: Theme.fontPx * 0.75
        }
    }

    // A field to sort by: its label alone, the chosen one in the accent.
    component FieldChip: FocusControl {
        id: fieldChip
        property string label
        property bool chosen: false
        implicitWidth: fieldLabel.implicitWidth
        implicitHeight: fieldLabel.implicitHeight
        Layout.alignment: Qt.AlignVCenter
        Text {
            id: fieldLabel
            objectName: "chip-label"
            anchors.centerIn: parent
            text: fieldChip.label
            color: fieldChip.hovered ? Theme.text : fieldChip.chosen ? Theme.accent : Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
    }

    PopupMenu { id: menu; objectName: "source-menu" }
}
