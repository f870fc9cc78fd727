import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A panel's settings window: the sidebar with the presets block, the search
// field and the page list, and the body with the shown page (or every
// page's matches under a search), the no-matches line or the closed-panel
// note. Everything shown comes from the controller's items, one delegate
// per item kept by its key, so a control survives the rebuild its own
// change causes. Escape that nothing inside takes (the search box empties
// itself first, then lets go of the focus) closes the window.
Rectangle {
    id: view
    property var settings: null

    objectName: "panel-settings"
    anchors.fill: parent
    // The window's text size, a step below the app's: the page list's and
    // the rows' labels are drawn at it (texts with a size of their own keep it).
    readonly property real textPx: Theme.fontPx * 0.875
    color: Theme.bgElevated
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: (event) => {
        if (event.modifiers !== Qt.NoModifier) return
        event.accepted = true
        if (view.Window.window) view.Window.window.close()
    }

    InlineEditor { id: inlineEditor }

    // The window's first frame waits only for the items that fill the body:
    // those are made as the page is, the ones below it once that frame is on
    // screen (until then each is a hidden, empty item), in their order, as
    // many to a turn as half a frame allows; the rest after the next frame.
    property var firstFill: ({ full: false, height: 0 })
    property bool filled: false
    property bool deferring: false
    property int fillBudgetMs: 8
    function fillPage() {
        if (filled) return
        const started = Date.now()
        let madeOne = false
        for (let i = 0; i < shownItems.count; ++i) {
            const item = shownItems.itemAt(i)
            if (!item || item.made) continue
            if (madeOne && Date.now() - started >= fillBudgetMs) {
                // Nothing new may show, so the next frame is asked for.
                if (view.Window.window) view.Window.window.requestUpdate()
                return
            }
            item.made = true
            madeOne = true
        }
        filled = true
        deferring = false
        firstFill.full = false
    }
    Connections {
        target: view.deferring ? view.Window.window : null
        // After what waits in the queue with it (the swap is told to the
        // window's other listeners too).
        function onFrameSwapped() { Qt.callLater(view.fillPage) }
    }

    Connections {
        target: view.Window.window
        function onClosing() {
            if (view.settings) view.settings.closing(view.Window.width, view.Window.height)
        }
    }

    Connections {
        target: view.settings
        function onFocusCleared() { view.forceActiveFocus() }
    }
    NowPlayingBackdrop {
        objectName: "panel-settings-backdrop"
        anchors.fill: parent
        imageId: view.settings ? view.settings.backdropId : 0
        Binding on image {
            when: view.settings !== null
            // Read even while `when` is false, as the window lets go of its controller.
            value: view.settings ? view.settings.backdropImage : undefined
        }
    }

    TapHandler {
        // Before the controls under the pointer: the search gives up the focus.
        gesturePolicy: TapHandler.DragThreshold
        grabPermissions: PointerHandler.ApprovesTakeOverByAnything
        onPressedChanged: if (pressed && view.settings) view.settings.pressOutsideSearch()
    }

    // The kit's navigation column: presets, the search strip and the page
    // list, 4 apart.
    NavColumn {
        id: sidebar
        objectName: "settings-sidebar"
        height: parent.height

        LayoutRepeater {
            objectName: "presets-block"
            model: view.settings ? view.settings.blockItems : null
            delegate: PanelSettingsItem {
                Layout.fillWidth: true
                settings: view.settings
                edit: inlineEditor
                labelPx: view.textPx
            }
        }
        // The search strip: the field over a rule, 8 below it.
        Item {
            objectName: "settings-search-strip"
            Layout.fillWidth: true
            visible: view.settings !== null && !view.settings.closed
            implicitHeight: search.implicitHeight + 9
            SearchBox {
                id: search
                objectName: "settings-search"
                width: parent.width
                box: view.settings ? view.settings.searchBox : null
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.border
            }
        }
        NavList {
            listId: "panel-settings-nav"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Repeater {
                model: view.settings && !view.settings.closed ? view.settings.pages : []
                NavRow {
                    required property var modelData
                    label: modelData.label
                    icon: modelData.icon
                    // A search leaves the current page as it is, so its row
                    // stays marked; a page without matches dims.
                    selected: view.settings.page === modelData.id
                    labelPx: view.textPx
                    opacity: modelData.dimmed ? 0.4 : 1
                    onActivated: view.settings.selectPage(modelData.id)
                }
            }
        }
    }

    Flickable {
        id: body
        objectName: "panel-settings-page"
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: column.height + 24
        boundsBehavior: Flickable.StopAtBounds
        visible: view.settings !== null && !view.settings.closed
        // The room the scroll bar takes while it shows: the page's controls
        // end where it starts, so it covers none of them.
        readonly property real barWidth: pageBar.visible ? pageBar.width : 0

        // Laid over the page's right edge, shown while the page is taller
        // than the window, as the page list's.
        ScrollBar.vertical: ScrollBar {
            id: pageBar
            objectName: "panel-settings-scrollbar"
            parent: body
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            z: 1
            policy: body.contentHeight > body.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        // A control reached with Tab scrolls into sight, as on the app's
        // settings pages.
        function bringIntoView(item) {
            let inside = item
            while (inside && inside !== body.contentItem) inside = inside.parent
            if (!inside) return
            const top = item.mapToItem(body.contentItem, 0, 0).y
            body.contentY = Kit.revealedContentY(body.contentY, body.height, top,
                                                 top + item.height, 0, 8)
        }
        Connections {
            target: view.Window.window
            function onActiveFocusItemChanged() {
                const item = view.Window.window.activeFocusItem
                if (item && item.activeFocusOnTab) body.bringIntoView(item)
            }
        }

        FillColumn {
            id: column
            x: 12
            y: 12
            width: body.width - 12 - Math.max(12, body.barWidth)
            spacing: 12
            Repeater {
                id: shownItems
                objectName: "settings-items"
                // Made once the page has its size: rows made in a body not
                // yet laid out wrapped every text at no width and then laid
                // it all out again, and the first frame's rows are those
                // that fill its height.
                model: view.settings && column.width > 0 && body.height > 0
                       ? view.settings.items : null
                delegate: PanelSettingsItem {
                    settings: view.settings
                    edit: inlineEditor
                    labelPx: view.textPx
                    // Read once, as the item is made (`firstFill` is never
                    // assigned again, only its fields change).
                    made: !view.firstFill.full
                }
                onItemAdded: (index, item) => {
                    const fill = view.firstFill
                    if (view.filled || fill.full) return
                    fill.height += item.implicitHeight + column.spacing
                    if (fill.height >= body.height) {
                        fill.full = true
                        view.deferring = true
                    } else if (index === shownItems.count - 1) {
                        // The whole page fits: nothing waits for a frame, and
                        // a later page is made whole, not measured from this.
                        view.filled = true
                    }
                }
            }
        }
    }

    Text {
        objectName: "settings-no-matches"
        textFormat: Text.PlainText
        anchors.centerIn: body
        visible: view.settings !== null && view.settings.noMatches.length > 0
        text: view.settings ? view.settings.noMatches : ""
        color: Theme.textMuted
        // The body's text size, as every text of the page.
        font.pixelSize: view.textPx
    }
    Text {
        objectName: "settings-closed"
        textFormat: Text.PlainText
        anchors.centerIn: body
        visible: view.settings !== null && view.settings.closed
        text: view.settings ? view.settings.closedText : ""
        color: Theme.textMuted
        font.pixelSize: view.textPx
    }
}
