import QtQuick
import QtQuick.Controls
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Panels

// The history panel: a header with the view chips and the status of an
// unknown play's look-up, the search box while it shows, then one ListView
// over the panel's lines (album-run headings and entry lines, one pitch) or
// a centred message. A click selects, a double click plays from the line, a
// right click opens the line's menu; reaching the end asks for the next
// page of the recent list. The source picker of an unknown play is drawn
// over everything at the line it was opened from.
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
    objectName: "history-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true
    focus: true
    // A list is a tab stop, as the library and the filter panel are.
    activeFocusOnTab: true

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
            menu.model = view.panel.rowMenu(row)
            menu.x = at.x; menu.y = at.y
            menu.open()
            return
        }
        const names = {[Qt.Key_Escape]: "escape", [Qt.Key_A]: "a"}
        if (event.key === Qt.Key_Escape && view.panel.pickerShown) {
            view.panel.pickerClosed()
            event.accepted = true
            return
        }
        const ctrl = (event.modifiers & Qt.ControlModifier) !== 0
        event.accepted = view.panel.keyDown(names[event.key] || "", ctrl)
    }

    Rectangle {
        id: header
        objectName: "history-header"
        width: parent.width
        // 4 px above and below the chips, then the 1 px border under that.
        height: chips.height + 9
        color: "transparent"
        Rectangle {
            objectName: "history-header-border"
            anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border
        }
        // The chips wrap in a panel too narrow for them, so no label is cut.
        SegmentedPicker {
            id: chips
            objectName: "history-view-chips"
            x: 8
            y: 4
            width: header.width - 16
            options: view.panel ? view.panel.viewChoices : []
            current: view.panel ? view.panel.view : 0
            textSize: Theme.fontPx * 0.75
            onChose: (value) => view.panel.chooseView(value)
        }
        Text {
            objectName: "history-status"
            textFormat: Text.PlainText
            visible: text !== ""
            anchors.left: chips.left; anchors.leftMargin: chips.childrenRect.width + 8
            anchors.right: parent.right; anchors.rightMargin: 8
            anchors.verticalCenter: chips.verticalCenter
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            text: view.panel ? view.panel.status : ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
    }

    TextField {
        selectionColor: Theme.accent
        selectedTextColor: Theme.textOnAccent
        id: search
        objectName: "history-search"
        anchors.top: header.bottom
        visible: view.panel ? view.panel.searchShown : false
        width: parent.width; height: visible ? 28 : 0
        font.pixelSize: Theme.fontPx
        placeholderText: I18n.t("query-search")
        text: view.panel ? view.panel.searchText : ""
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

    Item {
        id: body
        anchors.top: search.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Text {
            objectName: "history-empty"
            textFormat: Text.PlainText
            visible: list.count === 0
            anchors.centerIn: parent
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx
            text: view.panel ? view.panel.emptyText : ""
        }

        // A right press below the last line: no line is the menu's.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onPressed: (mouse) => {
                menu.model = view.panel.rowMenu(-1)
                menu.x = mouse.x; menu.y = mouse.y + body.y
                menu.open()
            }
        }

        ListView {
            id: list
            objectName: "history-rows"
            anchors.fill: parent
            // Lines scrolled out of the body go, rather than show through the
            // header behind the view chips.
            clip: true
            model: view.panel ? view.panel.rows : null
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            // Within 50 lines of the end the next page of the recent list is asked for.
            function nearEnd() {
                if (count === 0 || !view.panel) return
                const last = indexAt(0, contentY + height - 1)
                if ((last < 0 ? count - 1 : last) + 50 >= count) view.panel.reachedEnd()
            }
            onContentYChanged: nearEnd()
            onCountChanged: nearEnd()
            onHeightChanged: nearEnd()
            readonly property int target: view.panel ? view.panel.scrollTarget : -1
            onTargetChanged: if (target >= 0) positionViewAtIndex(target, ListView.Contain)

            delegate: Rectangle {
                id: line
                required property int index
                required property string kind
                required property string title
                required property bool selected
                required property bool playing
                required property var cells
                required property string tooltip
                required property var cover
                required property var headRow
                readonly property bool run: kind !== "entry"
                objectName: (run ? "history-run-" : "history-row") + index
                width: ListView.view.width
                height: view.pitch
                color: hover.hovered && !run ? Theme.bgControlHover
                     : run ? "transparent"
                     : selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                     : playing ? Qt.rgba(Theme.highlight.r, Theme.highlight.g, Theme.highlight.b, 18 / 255)
                     : view.panel.stripes && index % 2 ? Qt.rgba(Theme.bgElevated.r, Theme.bgElevated.g,
                                                                 Theme.bgElevated.b, 128 / 255)
                     : "transparent"
                HoverHandler { id: hover; cursorShape: line.run ? Qt.ArrowCursor : Qt.PointingHandCursor }

                TrackCellRow {
                    visible: !line.run
                    anchors.fill: parent; anchors.leftMargin: 8; anchors.rightMargin: 8
                    cells: line.cells
                    library: view.panel.library
                    hovered: hover.hovered
                }
                // Album-run heading and details lines: the shared album head
                // rows, the details line with the run's cover.
                AlbumHeadRow {
                    visible: line.run
                    width: parent.width
                    row: line.run ? line.headRow : ({})
                    rem: Theme.textScale
                }
                Item {
                    anchors.fill: parent
                    Tooltip { tipId: ""; text: line.tooltip }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !line.run
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onPressed: (mouse) => {
                        view.forceActiveFocus()
                        if (mouse.button === Qt.RightButton) {
                            menu.model = view.panel.rowMenu(line.index)
                            const at = mapToItem(view, mouse.x, mouse.y)
                            menu.x = at.x; menu.y = at.y
                            menu.open()
                            return
                        }
                        // The second press of a double click plays (below) and selects nothing.
                        if (PressClicks.current() >= 2) return
                        view.panel.pressRow(line.index, 1, (mouse.modifiers & Qt.ShiftModifier) !== 0,
                                            (mouse.modifiers & Qt.ControlModifier) !== 0)
                    }
                    onDoubleClicked: (mouse) => {
                        const at = mapToItem(null, mouse.x, mouse.y)
                        view.panel.pressRow(line.index, 2, false, false, at.x, at.y)
                    }
                }
            }
        }
    }

    PopupMenu { id: menu; objectName: "history-menu" }

    // Closes the source picker on a press anywhere else in the panel.
    MouseArea {
        anchors.fill: parent
        visible: view.panel ? view.panel.pickerShown : false
        acceptedButtons: Qt.AllButtons
        onPressed: view.panel.pickerClosed()
    }

    UnknownPlayOverlay {
        id: overlay
        shown: view.panel ? view.panel.pickerShown : false
        anchorPoint: view.panel ? view.panel.pickerAnchor : Qt.point(0, 0)
        onShownChanged: picker.model = shown ? view.panel.pickerMenu() : null
        Rectangle {
            id: pickerBox
            objectName: "history-play-from"
            width: pickerColumn.implicitWidth + 8
            height: pickerColumn.implicitHeight + 8
            color: Theme.bgMenuRaw
            border.color: Theme.border
            border.width: 1
            radius: 6
            Column {
                id: pickerColumn
                x: 4; y: 4
                Repeater {
                    id: picker
                    model: null
                    delegate: Rectangle {
                        id: choice
                        required property int index
                        required property string entryId
                        required property string label
                        required property bool enabled
                        objectName: entryId
                        width: Math.max(180, choiceText.implicitWidth + 24)
                        height: 28
                        radius: 4
                        color: choiceHover.hovered && enabled ? Theme.bgMenuHover : "transparent"
                        HoverHandler { id: choiceHover }
                        Text {
                            id: choiceText
                            textFormat: Text.PlainText
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: choice.label
                            color: choice.enabled ? Theme.text : Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.875
                            font.bold: !choice.enabled
                        }
                        TapHandler {
                            enabled: choice.enabled
                            onTapped: picker.model.activate(choice.index)
                        }
                    }
                }
            }
        }
    }
}
