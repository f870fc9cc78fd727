import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The folder tree: one row per shown folder, file with sub-tracks and song,
// indented by depth; the panel's own search box above it when shown.
Rectangle {
    id: view
    property var panel
    readonly property real pitch: 26 * Theme.textScale
    property int lastRow: -1

    objectName: "folder-tree-view"
    // The drag pill waits out of sight, beside the panel.
    clip: true
    KeyContext.context: view.panel.keyContext
    // Tab and Shift+Tab step through the phrase's matches while one exists.
    KeyContext.actions: ["zyv::TypeAheadNext", "zyv::TypeAheadPrev"]
    KeyContext.typeAhead: true
    KeyContext.onTriggered: (action) => view.panel.cycleTypeAhead(action === "zyv::TypeAheadPrev")
    onActiveFocusChanged: if (!activeFocus && view.panel) view.panel.focusLost()
    color: Theme.ground(Theme.bgRoot)
    focus: true
    activeFocusOnTab: true

    Keys.onPressed: (event) => {
        const names = {[Qt.Key_Up]: "up", [Qt.Key_Down]: "down", [Qt.Key_Home]: "home",
                       [Qt.Key_End]: "end", [Qt.Key_Left]: "left", [Qt.Key_Right]: "right",
                       [Qt.Key_Return]: "enter", [Qt.Key_Enter]: "enter",
                       [Qt.Key_Escape]: "escape", [Qt.Key_A]: "a"}
        const m = event.modifiers
        event.accepted = view.panel.keyDown(names[event.key] || "", event.text,
                                            (m & Qt.ShiftModifier) !== 0,
                                            (m & (Qt.ControlModifier | Qt.MetaModifier)) !== 0,
                                            (m & Qt.AltModifier) !== 0)
    }

    Connections {
        target: view.panel
        // The flag is not named `glide`: that would hide the animation below.
        function onScrollTo(row, gliding) {
            if (!gliding || !view.visible) {
                list.positionViewAtIndex(row, ListView.Contain)
                view.panel.glideDone()
                return
            }
            const from = list.contentY
            list.positionViewAtIndex(row, ListView.Center)
            const to = list.contentY
            list.contentY = from
            glide.from = from
            glide.to = to
            glide.restart()
        }
    }

    NumberAnimation {
        id: glide
        target: list
        property: "contentY"
        duration: 300
        easing.type: Easing.OutCubic
        onFinished: view.panel.glideDone()
    }

    KitTextField {
        id: search
        objectName: "folder-tree-search"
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

    // A right press below the rows, or on the empty panel, still offers the
    // panel's menu: a lone tree can be closed with the pointer.
    MouseArea {
        objectName: "folder-tree-background"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => {
            view.forceActiveFocus()
            menu.model = view.panel.rowMenu(-1)
            menu.x = mouse.x; menu.y = mouse.y
            menu.open()
        }
    }
    KitScrollBar { flickable: list }
    ListView {
        id: list
        objectName: "folder-tree-rows"
        visible: !view.panel.empty
        anchors.top: search.bottom
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        clip: true
        model: view.panel.rows
        // Only the rows in sight are made: each is a dozen items, and the
        // default margin would keep twice as many again above and below.
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
                onMovementStarted: view.panel.browsed()
        delegate: Rectangle {
            id: line
            required property int index
            required property int rowKind
            required property string name
            required property int depth
            required property bool dim
            required property bool expandable
            required property bool expanded
            required property string count
            required property bool selected
            required property bool cursor
            required property bool playing
            required property string duration
            required property var cover
            required property bool coverShown
            required property bool scoped
            objectName: "folder-tree-row" + index
            width: ListView.view.width
            height: view.pitch
            color: Theme.groundOn(line.cursor || line.selected
                   ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                 : line.playing ? Qt.rgba(Theme.highlight.r, Theme.highlight.g, Theme.highlight.b, 18 / 255)
                 : view.panel.stripes && line.index % 2 === 1
                   ? Qt.rgba(Theme.bgElevated.r, Theme.bgElevated.g, Theme.bgElevated.b, 128 / 255)
                 : "transparent", view.color)
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: line.depth * 14 + 4
                anchors.rightMargin: 8
                spacing: 4
                opacity: line.dim ? 0.4 : 1
                Item {
                    // The disclosure slot; songs keep their icon here.
                    Layout.preferredWidth: 16; Layout.fillHeight: true
                    visible: line.rowKind !== 2
                    Icon {
                        anchors.centerIn: parent
                        visible: line.expandable
                        path: line.expanded ? "icons/chevron-down.svg" : "icons/chevron-right.svg"
                        size: 12
                        color: Theme.textMuted
                    }
                }
                Item {
                    objectName: "folder-tree-icon"
                    Layout.preferredWidth: 16; Layout.fillHeight: true
                    Icon {
                        anchors.centerIn: parent
                        visible: !line.coverShown
                        path: line.rowKind === 0 ? "icons/folder.svg" : "icons/music.svg"
                        size: 12
                        color: line.playing ? Theme.highlight : Theme.textMuted
                    }
                    // Made only on the rows that show a cover.
                    Loader {
                        anchors.centerIn: parent
                        active: line.coverShown
                        sourceComponent: CoverCell {
                            size: 30
                            image: line.cover
                        }
                    }
                }
                Text {
                    objectName: "folder-tree-name"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: line.name
                    color: line.playing ? Theme.highlight : Theme.text
                    font.pixelSize: Theme.fontPx
                }
                Icon {
                    visible: line.scoped
                    path: "icons/funnel.svg"; size: 10
                    color: Theme.accent
                }
                Text {
                    textFormat: Text.PlainText
                    visible: text !== ""
                    text: line.rowKind === 2 ? line.duration : line.count
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                }
            }
            // Songs and folders drag what the panel says; files do not.
            Item {
                id: dragProxy
                objectName: "folder-tree-drag" + line.index
                property var payload: ({})
                Drag.dragType: Drag.Automatic
                Drag.supportedActions: Qt.CopyAction
                Drag.mimeData: payload
                Drag.onDragFinished: { x = 0; y = 0 }
                Drag.imageSource: dragPill.image
            }
            MouseArea {
                // The click count is known at the press: a second press on
                // the same row within the double-click time counts two.
                property int clicks: 1
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                drag.target: line.rowKind !== 1 ? dragProxy : null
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
                        const at = mapToItem(view, mouse.x, mouse.y)
                        menu.model = view.panel.rowMenu(line.index)
                        menu.x = at.x; menu.y = at.y
                        menu.open()
                        return
                    }
                    // Paired as the window system pairs a double click, on the same row.
                    clicks = view.lastRow === line.index && PressClicks.current() >= 2 ? 2 : 1
                    view.lastRow = line.index
                    const m = mouse.modifiers
                    view.panel.pressRow(line.index, (m & Qt.ShiftModifier) !== 0,
                                        (m & Qt.ControlModifier) !== 0,
                                        (m & Qt.AltModifier) !== 0, clicks)
                    dragProxy.payload = line.rowKind !== 1 ? view.panel.dragData(line.index) : {}
                    if (Object.keys(dragProxy.payload).length > 0)
                        dragPill.show(view.panel.dragText(line.index))
                }
                onClicked: (mouse) => {
                    if (mouse.button !== Qt.LeftButton) return
                    const m = mouse.modifiers
                    view.panel.clickRow(line.index, (m & Qt.ShiftModifier) !== 0,
                                        (m & Qt.ControlModifier) !== 0,
                                        (m & Qt.AltModifier) !== 0, clicks)
                }
            }
        }
    }

    Text {
        objectName: "folder-tree-empty"
        textFormat: Text.PlainText
        visible: view.panel.empty
        anchors.fill: parent; anchors.margins: 16
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        text: view.panel.emptyText
        color: Theme.textFaint
        font.pixelSize: Theme.fontPx
    }

    // The pill under the pointer while rows are dragged, drawn out of sight
    // and handed to the drag as an image.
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

    TypeAheadBadge {
        typed: view.panel.typedText
        shown: view.panel.typedText.length > 0
    }

    PopupMenuSlot { id: menu; objectName: "folder-tree-menu" }
}
