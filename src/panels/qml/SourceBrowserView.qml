import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The source browser: the picker while no source is chosen; else the top
// bar (mark, search, library switch), the crumbs, the view chips, the
// node's toolbar with the field chips, the messages, what plays, and the
// page's rows. A veil lies over all but the top bar while a page is being
// opened.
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
        view.panel.rowsShown(last + 1, list.count)
    }

    ColumnLayout {
        objectName: "source-picker"
        visible: !view.panel.hasSource
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        Item { Layout.fillHeight: true }
        Text {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: I18n.t("source-browser-pick")
            color: Theme.text
            font.pixelSize: Theme.fontPx * 1.125
        }
        Text {
            objectName: "source-picker-none"
            textFormat: Text.PlainText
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
                // A tab stop as the bar's other controls: Enter or Space
                // opens the root as a click does. In a narrow bar a long
                // label gives way with the search box, so that box and the
                // library switch stay in view.
                FocusControl {
                    objectName: "source-mark"
                    implicitWidth: view.panel.sourceIcon.length > 0 ? 18 : Math.min(200, markText.implicitWidth)
                    implicitHeight: 18
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    Layout.minimumWidth: Math.min(implicitWidth, 18)
                    onActivated: view.panel.openRoot()
                    Icon {
                        visible: view.panel.sourceIcon.length > 0
                        anchors.centerIn: parent
                        path: view.panel.sourceIcon; size: 18
                        color: Theme.textBright
                    }
                    Text {
                        id: markText
                        textFormat: Text.PlainText
                        visible: view.panel.sourceIcon.length === 0
                        anchors.fill: parent
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: view.panel.sourceLabel
                        color: Theme.textBright
                        font.pixelSize: Theme.fontPx * 0.875
                    }
                }
                // The panel's search box, with the library's values as
                // suggestions; Escape in an empty box hands the keys back.
                SearchBox {
                    objectName: "source-search"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 48
                    box: view.panel.searchBox
                    Connections {
                        target: view.panel.searchBox
                        function onBox_event(kind) { if (kind === 3) view.forceActiveFocus() }
                    }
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

        // The body: crumbs, views, toolbar, messages, the strip and the
        // listing, dimmed together under the veil while a page opens.
        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                id: content
                objectName: "source-body"
                anchors.fill: parent
                spacing: 0
                states: State {
                    name: "veiled"
                    when: view.panel.loading && view.visible
                    PropertyChanges { target: content; opacity: 0.45 }
                }
                transitions: Transition {
                    to: "veiled"
                    NumberAnimation { property: "opacity"; duration: 350; easing.type: Easing.OutQuint }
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
                                // A crumb that leads somewhere is a tab stop that
                                // Enter or Space follows, the keys' way back up.
                                FocusControl {
                                    id: crumb
                                    objectName: "source-crumb-stop" + index
                                    // The results of the location's own search lead
                                    // nowhere else: that crumb is plain text.
                                    disabled: modelData.target < 0
                                    implicitWidth: crumbText.implicitWidth
                                    implicitHeight: crumbText.implicitHeight
                                    ringRadius: 2
                                    onActivated: view.panel.crumbClicked(modelData.target)
                                    Text {
                                        id: crumbText
                                        objectName: "source-crumb" + index
                                        textFormat: Text.PlainText
                                        text: Kit.oneLine(modelData.label || "")
                                        color: (!crumb.disabled && crumb.hovered)
                                               || index === view.panel.crumbs.length - 1
                                               ? Theme.text : Theme.textMuted
                                        font.pixelSize: Theme.fontPx * 0.75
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
                            textFormat: Text.PlainText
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
                SourceBrowserStrip { host: view }

                Item {
                    objectName: "source-listing"
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Text {
                        objectName: "source-empty"
                        textFormat: Text.PlainText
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
                                Rectangle {
                                    // Headings take part in ranges and select-all,
                                    // so they show the pick as the rows do.
                                    objectName: "source-section-tint"
                                    color: slotItem.selected === true
                                           ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.149)
                                           : "transparent"
                                    // A right press on a heading opens the page's
                                    // menu: the source's actions and the panel's.
                                    MouseArea {
                                        objectName: "source-section-press"
                                        anchors.fill: parent
                                        acceptedButtons: Qt.RightButton
                                        onPressed: (mouse) => {
                                            view.forceActiveFocus()
                                            view.openRowMenu(slotItem.first,
                                                             mapToItem(view, mouse.x, mouse.y))
                                        }
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        anchors.left: parent.left; anchors.leftMargin: 8
                                        anchors.bottom: parent.bottom; anchors.bottomMargin: 4
                                        text: Kit.oneLine(slotItem.title || "")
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
                                            delegate: SourceBrowserTile {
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
                                SourceBrowserRow { host: view; listed: slotItem }
                            }
                        }
                    }

                    // A right press off every row (below the last, on an empty
                    // page) opens the panel's menu; one on a row, heading or
                    // tile line goes on to that slot's own handlers.
                    MouseArea {
                        objectName: "source-listing-press"
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onPressed: (mouse) => {
                            const at = mapToItem(list.contentItem, mouse.x, mouse.y)
                            if (list.itemAt(at.x, at.y) !== null) {
                                mouse.accepted = false
                                return
                            }
                            view.forceActiveFocus()
                            view.openRowMenu(-1, mapToItem(view, mouse.x, mouse.y))
                        }
                    }
                }
            }

            Item {
                objectName: "source-veil"
                visible: view.panel.loading && view.visible
                anchors.fill: parent
                Loader {
                    anchors.centerIn: parent
                    active: parent.visible
                    sourceComponent: Spinner { size: 24; color: Theme.accent }
                }
            }
            Loader {
                objectName: "source-more"
                active: view.panel.loadingMore && view.visible
                visible: active
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12
                sourceComponent: Spinner { size: 20; color: Theme.accent }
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
        // The second press of a double click plays through its double-click
        // call and selects nothing.
        if (clicks === 1 && PressClicks.current() >= 2) return
        view.panel.pressEntry(entry.entry, clicks)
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
            textFormat: Text.PlainText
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
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: fieldChip.label
            color: fieldChip.hovered ? Theme.text : fieldChip.chosen ? Theme.accent : Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
    }

    PopupMenu { id: menu; objectName: "source-menu" }
}
