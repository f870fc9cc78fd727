import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Zyv.Kit
import Zyv.PanelApi

// The application's settings window: the page list with the two links
// under it, the search field with its scope toggle, and the open page (or
// every page's matches under a search over all pages); the confirmation
// dialog over everything while one waits. The items come from the
// controller, one delegate per item kept by its key.
Rectangle {
    id: view
    property var settings: null
    // The page list, read once per change: each read of `nav` builds it anew.
    readonly property var pages: settings ? settings.nav : []
    // Once a search has changed which pages match, the list shows the entry
    // it points at, wherever the list was scrolled: the open page's when it
    // matches, else the first that does.
    // Only then: a list made again by any other change (a switch flipped on
    // the page) keeps the place it was scrolled to.
    property string matchedPages: ""
    onPagesChanged: {
        let key = ""
        for (let i = 0; i < pages.length; ++i)
            key += (pages[i].dimmed ? "-" : "+") + (pages[i].selected ? "*" : "")
        if (key === matchedPages) return
        matchedPages = key
        Qt.callLater(showCurrentPage)
    }
    function showCurrentPage() {
        const pages = view.pages
        let at = -1
        for (let i = 0; i < pages.length; ++i)
            if (pages[i].selected && !pages[i].dimmed) at = i
        for (let i = 0; at < 0 && i < pages.length; ++i)
            if (!pages[i].dimmed) at = i
        const cell = at >= 0 ? pageRows.itemAt(at) : null
        if (cell) pageList.reveal(cell.row)
    }

    objectName: "settings-window"
    anchors.fill: parent
    color: Theme.bgElevated

    // The cover of what plays, behind the page list and the page.
    NowPlayingBackdrop {
        objectName: "settings-backdrop"
        anchors.fill: parent
        art: view.settings ? view.settings.nowPlayingArt : null
    }

    InlineEditor { id: inlineEditor }

    Connections {
        target: view.Window.window
        function onClosing() {
            if (view.settings) view.settings.closing(view.Window.width, view.Window.height)
        }
    }

    // The kit's navigation column: 160 px, wider only when a page's name
    // needs it (a longer language, a larger text size), so no name is cut;
    // the row is its icon, gap and padding, inside the column's padding.
    NavColumn {
        id: sidebar
        objectName: "settings-sidebar"
        readonly property real navWidest: {
            let w = 0
            for (const p of view.pages)
                w = Math.max(w, navMetrics.advanceWidth(p.label))
            return w
        }
        // The list's scroll bar, while it shows, takes room beside the rows.
        width: Math.max(160, Math.min(280, Math.ceil(navWidest) + 46 + 16 + 8
                                           + pageList.barWidth))
        height: parent.height

        FontMetrics {
            id: navMetrics
            font.pixelSize: Theme.fontPx
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            SearchBox {
                objectName: "settings-search"
                Layout.fillWidth: true
                box: view.settings ? view.settings.searchBox : null
            }
            FocusControl {
                id: scope
                objectName: "search-scope"
                implicitWidth: 20
                implicitHeight: 20
                ringRadius: 4
                property bool on: view.settings !== null && view.settings.scopeOpenPage
                onActivated: view.settings.toggleScope()
                Icon {
                    anchors.centerIn: parent
                    path: "icons/funnel.svg"
                    size: 12
                    color: scope.on ? Theme.accent : Theme.textMuted
                }
                Tooltip {
                    text: view.settings ? view.settings.scopeText : ""
                    tipId: ""
                }
            }
        }
        NavList {
            id: pageList
            listId: "settings-nav"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Counted: a new list of the same pages keeps every row, so
            // the row that has the focus keeps it when its page opens.
            Repeater {
                id: pageRows
                model: view.pages.length
                ColumnLayout {
                    required property int index
                    readonly property var modelData: view.pages[index]
                    readonly property Item row: navRow
                    Layout.fillWidth: true
                    spacing: 0
                    NavDivider { visible: modelData.development }
                    NavRow {
                        id: navRow
                        label: modelData.label
                        icon: modelData.icon
                        selected: modelData.selected
                        muted: modelData.development
                        opacity: modelData.dimmed ? 0.4 : 1
                        onActivated: view.settings.selectPage(modelData.id)
                    }
                }
            }
        }
        LayoutRepeater {
            model: view.settings ? view.settings.links : []
            FocusControl {
                required property var modelData
                required property int index
                objectName: "settings-link-" + index
                Layout.fillWidth: true
                implicitHeight: linkRow.implicitHeight + 4
                Row {
                    id: linkRow
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        path: modelData.icon
                        size: 12
                        color: Theme.textMuted
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: modelData.label
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
                onActivated: view.settings.openLink(index)
            }
        }
    }

    // Only the rows in sight (and a screen's worth beyond) are made: a
    // search over every page keeps hundreds of rows, and making them all
    // on each keystroke kept the typed letter from showing for a second.
    ListView {
        id: body
        objectName: "settings-page"
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        clip: true
        topMargin: 20
        bottomMargin: 20
        spacing: 12
        // The next rows beyond what shows are made too, so Tab finds them;
        // no more than that: every row a keystroke brings in within this
        // reach is made before the keystroke's frame, where a screen's worth
        // doubled what a search made while the letter waited. Under a title
        // bar the page has no room until the window is sized.
        cacheBuffer: height > 0 ? 160 : 0
        boundsBehavior: Flickable.StopAtBounds
        model: view.settings ? view.settings.items : null
        delegate: SettingsWindowItem {
            required property int index
            x: 20
            width: body.width - 40
            spacing: body.spacing
            settings: view.settings
            edit: inlineEditor
            // Tab follows the list's children, to which a row made later
            // (scrolled back into reach) is added last: each row takes its
            // place among them by index, so Tab goes in the order drawn.
            Component.onCompleted: body.placeInTabOrder(this)
            onIndexChanged: body.placeInTabOrder(this)
            // Placed and sized after the list made it: kept in sight until then.
            onYChanged: if (itemKey === body.revealKey) body.bringIntoView(this)
            onHeightChanged: if (itemKey === body.revealKey) body.bringIntoView(this)
        }

        // The item asked to be shown (a result that landed below the fold),
        // until the user scrolls or another page shows.
        property string revealKey: ""
        onMovementStarted: revealKey = ""

        // Another page, or other matches, start at their top, not at the
        // offset the rows before them were scrolled to.
        // Judged once the rows are in: the search's text changes before them.
        property string shown: ""
        function shownNow() {
            return view.settings ? view.settings.page + "|" + view.settings.searchBox.text : ""
        }
        Component.onCompleted: shown = shownNow()
        Connections {
            target: view.settings
            function onRebuilt() {
                const now = body.shownNow()
                if (now === body.shown) return
                body.shown = now
                body.toTop()
            }
            function onReveal(key) {
                const index = view.settings.itemIndex(key)
                if (index < 0) return
                body.revealKey = key
                body.positionViewAtIndex(index, ListView.Contain)
                // A row made just now for it is placed by the list's guess
                // of the rows before it: brought into sight as it stands.
                const item = body.itemAtIndex(index)
                if (item) body.bringIntoView(item)
            }
        }

        function placeInTabOrder(row) {
            let before = null
            let after = null
            const rows = contentItem.children
            for (let i = 0; i < rows.length; ++i) {
                const other = rows[i]
                if (other === row || other.itemKey === undefined || other.index === undefined)
                    continue
                if (other.index < row.index && (!after || other.index > after.index))
                    after = other
                if (other.index > row.index && (!before || other.index < before.index))
                    before = other
            }
            if (after) Kit.stackAfter(row, after)
            else if (before) Kit.stackBefore(row, before)
        }

        // Above the first row's margin too, which positioning at the first
        // row leaves out.
        function toTop() {
            revealKey = ""
            positionViewAtBeginning()
            contentY = originY - topMargin
        }

        // A control reached with Tab scrolls into sight.
        function bringIntoView(item) {
            let inside = item
            while (inside && inside.parent !== body.contentItem) inside = inside.parent
            if (!inside) return
            const top = item.mapToItem(body.contentItem, 0, 0).y
            body.contentY = Kit.revealedContentY(body.contentY, body.height, top,
                                                 top + item.height,
                                                 body.originY - body.topMargin, 8)
        }
        Connections {
            target: view.Window.window
            function onActiveFocusItemChanged() {
                const item = view.Window.window.activeFocusItem
                if (item && item.activeFocusOnTab) {
                    body.bringIntoView(item)
                    view.keep(item)
                } else if (view.keptRow !== "") {
                    Qt.callLater(view.focusKept)
                }
            }
        }
    }

    // The control that has the keys, by its item's key and its own name. A
    // press that changes what its item shows (a role chip, a row's switch)
    // makes that item's controls anew, the pressed one gone with the keys:
    // its successor takes them back, so Tab and Space go on from there.
    property string keptRow: ""
    property string keptName: ""
    property Item keptItem: null
    function keep(item) {
        let entry = item
        while (entry && entry.itemKey === undefined) entry = entry.parent
        keptItem = item
        keptRow = entry && item.objectName !== "" ? entry.itemKey : ""
        keptName = item.objectName
    }
    function focusKept() {
        // Still in the window (the keys went to a dialog or away with the
        // window): left as it is.
        if (keptRow === "" || (keptItem !== null && keptItem.parent !== null)) return
        const active = view.Window.window ? view.Window.window.activeFocusItem : null
        if (active && active.activeFocusOnTab) return
        const entry = named(view, keptRow)
        const control = entry ? named(entry, keptName) : null
        if (control && control.visible && control.activeFocusOnTab)
            control.forceActiveFocus(Qt.TabFocusReason)
    }
    function named(item, name) {
        if (item.objectName === name) return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = named(item.children[i], name)
            if (found) return found
        }
        return null
    }

    Text {
        objectName: "settings-no-matches"
        textFormat: Text.PlainText
        anchors.centerIn: body
        // A long search text wraps inside the rows' margins, even without spaces.
        width: body.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        visible: view.settings !== null && view.settings.noMatches.length > 0
        text: view.settings ? view.settings.noMatches : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx
    }

    // The add/edit dialog of a Subsonic server over the page; a click
    // outside it or Escape dismisses it as Cancel or Done would.
    Rectangle {
        id: dialogLayer
        readonly property bool shown: view.settings !== null && view.settings.dialogOpen
        objectName: "subsonic-dialog"
        anchors.fill: parent
        visible: shown
        color: "#66000000"
        focus: shown
        onShownChanged: if (shown) {
            forceActiveFocus()
            // A server being added is named first: its name field takes the
            // typing once the dialog's rows are made.
            Qt.callLater(focusNewName)
        }
        // Tab goes round the dialog's fields and buttons, never to the page
        // behind, so Escape (handled here) still reaches the layer.
        KeyContext.modal: true
        function focusNewName() {
            if (!shown || !view.named(dialogLayer, "dialog-add")) return
            const field = view.named(dialogLayer, "input:subsonic-name")
            if (field) field.takeFocus()
        }
        Keys.onEscapePressed: (event) => {
            view.settings.dismissDialog()
            event.accepted = true
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: view.settings.dismissDialog()
            onWheel: (wheel) => { wheel.accepted = true }
        }
        DialogFrame {
            anchors.centerIn: parent
            width: 560
            bodyId: "subsonic-dialog-body"
            Column {
                width: 560 - 26
                spacing: 10
                Repeater {
                    objectName: "subsonic-dialog-items"
                    model: view.settings ? view.settings.dialogItems : null
                    delegate: SettingsWindowItem {
                        width: parent ? parent.width : 0
                        settings: view.settings
                        edit: inlineEditor
                    }
                }
            }
        }
    }

    SettingsConfirmDialog {
        anchors.fill: parent
        settings: view.settings
    }

    PassPrompt {
        prompt: view.settings ? view.settings.passPrompt : null
    }
}
