import QtQuick
import QtQuick.Templates as T
import Zyv.Kit
import Zyv.PanelApi

// Draws a menu built in C++: one row per entry, named by its id; a
// separator is a 1 px line; a submenu opens beside its row. Choosing an
// entry runs it and closes the whole menu.
//
// `x` and `y` are the point the menu is asked to open at; the menu stands
// inside the window from there (Kit.menuPlace), scrolling when it is taller
// than the window. While open it holds the keyboard: the model decides
// what a key does, the innermost open level hears it, and the focus goes
// back where it was when the menu closes.
KitPopup {
    id: menu
    property MenuModel model
    // Set on the submenus a row opens: the row and the menu holding it.
    property bool nested: false
    property Item opener: null
    property var parentMenu: null
    // Set on a menu that stays anchored at its point, only shifted in from
    // the window's edges, never flipped to the point's other side.
    property bool kept: false
    // Where the menu stands now, as Kit.menuPlace answers.
    property var place: ({left: false, above: false, height: 0})
    readonly property bool opensLeft: place.left
    objectName: "popup-menu"
    padding: 4
    // Placement is the menu's own: a push inside the margins would fight it.
    margins: -1
    focus: true
    closePolicy: T.Popup.CloseOnPressOutside
    signal dismissed()

    // A menu taller than its window scrolls: a strip with an arrow at the
    // edge where more rows follow says so (a scroll bar shows only while
    // the list moves), and a press on it turns a page.
    component MoreRows: Rectangle {
        id: more
        property bool below: true
        property Flickable view: null
        readonly property real room: view ? view.contentHeight - view.height : 0
        // A page turned under the pointer, at this point of the window.
        signal turned(point at)
        parent: view
        z: 2
        width: view ? view.width : 0
        height: 18
        y: below && view ? view.height - height : 0
        // Only where a whole row stays clear between the two strips.
        visible: room > 0.5 && view.height >= 2 * height + 28
                 && (below ? view.contentY < room - 0.5 : view.contentY > 0.5)
        color: Theme.bgMenuRaw
        Icon {
            anchors.centerIn: parent
            path: more.below ? "icons/chevron-down.svg" : "icons/chevron-up.svg"
            size: 12
            color: Theme.textMuted
        }
        MouseArea {
            anchors.fill: parent
            // Over the arrow no row is hovered.
            hoverEnabled: true
            onPressed: (mouse) => {
                const page = Math.max(28, view.height - 2 * more.height - 28)
                view.contentY = more.below ? Math.min(more.room, view.contentY + page)
                                           : Math.max(0, view.contentY - page)
                more.turned(mapToItem(null, mouse.x, mouse.y))
            }
        }
    }


    // The item that had the keyboard before the menu opened.
    property Item returnFocus: null

    function windowOf() {
        return menu.parent ? menu.parent.Window.window : null
    }

    // The rows' own size, summed as they are made: a layout would only
    // know it once the menu shows, after it was placed.
    property real rowsWidth: 180
    property real rowsHeight: 0
    function measure() {
        let widest = 180, tall = 0
        for (let i = 0; i < repeater.count; ++i) {
            const r = repeater.itemAt(i)
            if (!r) continue
            widest = Math.max(widest, r.implicitWidth)
            tall += r.implicitHeight
        }
        // Never wider than the window inside its margins: longer labels are
        // cut short.
        const w = windowOf()
        const pads = leftPadding + rightPadding
        if (w) widest = Kit.menuWidth(widest + pads, 0, w.width) - pads
        rowsWidth = widest
        rowsHeight = tall
    }

    // Stands the menu where it fits for its size. The caller's x and y (and
    // their bindings) stay the point asked for.
    Component.onCompleted: PopupFit.keepSize(menu)
    property bool placing: false
    function placeNow() {
        const w = windowOf()
        if (!w || !menu.parent || placing) return
        placing = true
        const width = rowsWidth + leftPadding + rightPadding
        const naturalHeight = rowsHeight + topPadding + bottomPadding
        if (nested && opener) {
            const row = opener.mapToItem(null, 0, 0)
            place = Kit.submenuPlace(row.x, row.x + opener.width, row.y,
                                     parentMenu ? parentMenu.opensLeft : false,
                                     width, naturalHeight, w.width, w.height, topPadding)
        } else {
            // The x and y Qt reports after standing the menu are its own;
            // only another point is the caller's.
            const asked = PopupFit.requested(menu)
            if (asked.x !== placedAt.x || asked.y !== placedAt.y) askedAt = asked
            const at = menu.parent.mapToItem(null, askedAt.x, askedAt.y)
            place = kept ? Kit.menuKeptPlace(at.x, at.y, width, naturalHeight, w.width, w.height)
                         : Kit.menuPlace(at.x, at.y, width, naturalHeight, w.width, w.height)
        }
        const local = menu.parent.mapFromItem(null, place.x, place.y)
        placedAt = Qt.point(local.x, local.y)
        PopupFit.moveTo(menu, local.x, local.y)
        placing = false
    }
    // The caller's point and where the menu was stood last, in its parent.
    property point askedAt: Qt.point(0, 0)
    property point placedAt: Qt.point(-1e9, -1e9)
    function askedAgain() {
        const asked = PopupFit.requested(menu)
        return asked.x !== placedAt.x || asked.y !== placedAt.y
    }

    // Where the pointer rested as the menu opened (window coordinates), and
    // whether it has moved since. A row that comes to lie under a pointer at
    // rest (a menu opening upward over the press that opened it) is not
    // pointed at: it lights only once the pointer moves, and a press there
    // before it moves (the second press of a double click) chooses nothing.
    property point restAt: Qt.point(NaN, NaN)
    property bool pointerMoved: true
    // Whether the pointer at (x, y) of `item` has moved since the menu opened.
    function pointerStirred(item, x, y) {
        if (pointerMoved) return true
        const at = item.mapToItem(null, x, y)
        if (Math.abs(at.x - restAt.x) > 2 || Math.abs(at.y - restAt.y) > 2) pointerMoved = true
        return pointerMoved
    }

    // A page turned by a press on a strip brings other rows under the same
    // resting pointer (the strip goes at the last page): they are not
    // pointed at either until it moves, and the next press in place (a
    // second press on the strip) chooses none of them.
    function holdStill(at) {
        restAt = at
        pointerMoved = false
        if (model) model.highlighted = -1
    }

    onAboutToShow: {
        restAt = PopupFit.pointerAt(list)
        pointerMoved = !isFinite(restAt.x) || !isFinite(restAt.y)
        if (!nested) {
            const w = windowOf()
            returnFocus = w ? w.activeFocusItem : null
        }
        if (model && !nested) model.highlighted = -1
        list.contentY = 0
        measure()
        placeNow()
    }
    // The column would place its rows at the next frame: a press that comes
    // first (a driver's click) would meet them all at the top.
    onOpened: rows.forceLayout()
    // A caller whose binding moves the point asked for while it is open.
    onXChanged: if (visible && askedAgain()) placeNow()
    onYChanged: if (visible && askedAgain()) placeNow()
    onClosed: {
        closeSubmenusBut(-1)
        dismissed()
        if (nested) {
            // The level below takes the keys again.
            if (parentMenu && parentMenu.visible) parentMenu.contentItem.forceActiveFocus()
            return
        }
        // A menu that closed with no item taking the keyboard hands it back.
        const w = windowOf()
        if (returnFocus && w && (!w.activeFocusItem || w.activeFocusItem === w.contentItem))
            returnFocus.forceActiveFocus()
        returnFocus = null
    }

    // Tooltips elsewhere stand aside while a menu is open.
    onVisibleChanged: OpenMenus.track(menu, visible)
    // Torn down with its window while open, it may outlive its engine.
    Component.onDestruction: OpenMenus.track(menu, false)

    background: Rectangle {
        color: Theme.bgMenuRaw
        border.color: Theme.border
        border.width: 1
        radius: 6
        // The pointer over the menu, its padding and separators included,
        // hovers nothing under it.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }

    Connections {
        target: menu.model
        function onTriggered() { menu.close() }
    }

    // The row of `index`, or null.
    function rowAt(index) {
        return index >= 0 ? repeater.itemAt(index) : null
    }
    // Keeps the highlighted row in view when the menu scrolls. Its top is
    // summed, as the column may not have placed the rows yet.
    function showRow(index) {
        const item = rowAt(index)
        if (!item) return
        let top = 0
        for (let i = 0; i < index; ++i) top += rowAt(i).implicitHeight
        // Clear of the strips that say more rows follow.
        const room = list.contentHeight - list.height
        const cue = room > 0.5 && list.height >= 2 * 18 + 28 ? 18 : 0
        if (top < list.contentY + cue) list.contentY = Math.max(0, top - cue)
        else if (top + item.implicitHeight > list.contentY + list.height - cue)
            list.contentY = Math.min(room, top + item.implicitHeight - list.height + cue)
    }

    contentItem: Flickable {
        id: list
        objectName: "popup-menu-list"
        focus: true
        clip: true
        implicitWidth: menu.rowsWidth
        implicitHeight: Math.min(menu.rowsHeight,
                                 menu.place.height > 0 ? menu.place.height - menu.topPadding
                                                         - menu.bottomPadding : menu.rowsHeight)
        contentWidth: width
        contentHeight: menu.rowsHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        KeyContext.context: "MenuNav"

        Keys.onPressed: (event) => {
            // Chords with Control, Alt or Super are the window's.
            if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) {
                event.accepted = false
                return
            }
            event.accepted = true
            if (!menu.model) return
            switch (menu.model.key(Kit.keyName(event.key), menu.nested)) {
            case MenuModel.KeyMoved:
                menu.showRow(menu.model.highlighted)
                break
            case MenuModel.KeyOpensSubmenu: {
                const row = menu.rowAt(menu.model.highlighted)
                if (row) row.openSubmenu(true)
                break
            }
            case MenuModel.KeyClosesLevel:
                menu.close()
                break
            }
        }

        MoreRows { objectName: "popup-menu-more-above"; view: list; below: false
                   onTurned: (at) => menu.holdStill(at) }
        MoreRows { objectName: "popup-menu-more-below"; view: list
                   onTurned: (at) => menu.holdStill(at) }

        Column {
            id: rows
            width: list.width
            Repeater {
                id: repeater
                model: menu.model
                // A menu may open before its rows are made (a caller that
                // binds its visibility to the model): it grows to them.
                onItemAdded: if (menu.visible) { menu.measure(); menu.placeNow(); rows.forceLayout() }
                onItemRemoved: if (menu.visible) { menu.measure(); menu.placeNow(); rows.forceLayout() }
                delegate: Item {
                    id: row
                    required property int index
                    required property string entryId
                    required property string label
                    required property string icon
                    required property bool enabled
                    required property string tooltip
                    required property string kind
                    required property var submenu
                    // 0: no check column; 1: unchecked; 2: checked.
                    required property int check
                    required property string trailIcon
                    readonly property bool highlighted: menu.model && menu.model.highlighted === index
                    objectName: kind === "separator" ? "" : entryId
                    width: rows.width
                    // The row's own width with its label whole: the label's
                    // natural width and what stands beside it, so that a
                    // label cut short to the menu's width does not shrink it.
                    // By what the row holds, not by `visible`: a menu is
                    // measured before it shows, when nothing in it is visible.
                    readonly property real besideLabel: {
                        let w = 0, shown = 0
                        if (row.marked && row.icon.length === 0) { w += checkBox.width; ++shown }
                        if (row.icon.length > 0) { w += leadIcon.width; ++shown }
                        if (row.trailIcon.length > 0) { w += trailIcon.width; ++shown }
                        return w + shown * labelRow.spacing
                    }
                    implicitWidth: label.implicitWidth + besideLabel + 40
                                   + (row.marked && row.icon.length > 0 ? 22 : 0)
                                   + (row.isSwitch ? 12 + 34 : 0)
                    implicitHeight: kind === "separator" ? 9 : 28
                    opacity: enabled ? 1 : 0.5
                    readonly property bool isHeader: kind === "header"
                    // A switch row shows its state by a switch at its end, not
                    // by a check mark.
                    readonly property bool isSwitch: kind === "switch"
                    readonly property bool marked: check > 0 && !isSwitch

                    // Opens this row's submenu; by the keyboard its first row
                    // is highlighted and it takes the keys.
                    function openSubmenu(byKey) {
                        if (kind !== "submenu" || !enabled || !innerLoader.item) return
                        const inner = innerLoader.item
                        if (!inner.visible) inner.open()
                        if (byKey) {
                            inner.model.highlightFirst()
                            inner.contentItem.forceActiveFocus()
                        }
                    }

                    Rectangle {
                        visible: row.kind === "separator"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: Theme.border
                    }
                    Rectangle {
                        objectName: "highlight"
                        visible: row.kind !== "separator" && !row.isHeader && row.enabled
                                 && (row.highlighted || (innerLoader.item && innerLoader.item.visible))
                        anchors.fill: parent
                        radius: 4
                        // The accent keeps its strength where translucency
                        // clears the surfaces.
                        color: Kit.withAlpha(Theme.accent, 0.25)
                    }
                    Row {
                        id: labelRow
                        visible: row.kind !== "separator"
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8
                        spacing: row.marked && row.icon.length === 0 ? Theme.fontPx * 0.25 : 8
                        // Choices without an icon keep the check's room even when
                        // clear, so the labels of one submenu line up.
                        Item {
                            id: checkBox
                            visible: row.marked && row.icon.length === 0
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            Icon {
                                objectName: "check"
                                visible: row.check === 2
                                path: "icons/check.svg"
                                size: 14
                                color: Theme.text
                            }
                        }
                        Icon {
                            id: leadIcon
                            anchors.verticalCenter: parent.verticalCenter
                            path: row.icon
                            size: 14
                            color: Theme.textSecondary
                            visible: row.icon.length > 0
                        }
                        Text {
                            id: label
                            objectName: "label"
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            // Cut short with an ellipsis in a menu held to the
                            // window's width.
                            width: Math.max(0, Math.min(implicitWidth,
                                                        row.width - (row.implicitWidth - implicitWidth)))
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: row.label
                            // A header names the entries under it.
                            color: row.isHeader ? Theme.textMuted : Theme.text
                            font.pixelSize: Theme.fontPx * (row.isHeader ? 0.75 : 0.875)
                            font.weight: row.isHeader ? Font.DemiBold : Font.Normal
                        }
                        Icon {
                            id: trailIcon
                            objectName: "trail-icon"
                            visible: row.trailIcon.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            path: row.trailIcon
                            size: 12
                            color: Theme.textFaint
                        }
                    }
                    // An entry with an icon shows its check at the right end.
                    Icon {
                        objectName: "check"
                        visible: row.marked && row.check === 2 && row.icon.length > 0
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        path: "icons/check.svg"
                        size: 14
                        color: Theme.text
                    }
                    ToggleLook {
                        objectName: "switch"
                        visible: row.isSwitch
                        on: row.check === 2
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Icon {
                        objectName: "submenu-arrow"
                        visible: row.kind === "submenu"
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        path: "icons/chevron-right.svg"
                        size: 12
                        color: Theme.textMuted
                    }
                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        enabled: row.kind !== "separator" && !row.isHeader
                        // A menu shows at the window's corner for a moment before it
                        // stands where it is drawn: a row there under a pointer at rest
                        // (a right press near the corner) would take it as entering and
                        // light up, opening its submenu, whose row would do the same.
                        // The rows hear the pointer once the menu stands open.
                        hoverEnabled: menu.opened
                        function pointedAt() {
                            if (!row.enabled || !menu.model) return
                            menu.model.highlighted = row.index
                            // The pointer moved on: another row's submenu closes.
                            menu.closeSubmenusBut(row.index)
                            if (row.kind === "submenu") row.openSubmenu(false)
                        }
                        onEntered: if (menu.pointerStirred(hover, mouseX, mouseY)) pointedAt()
                        onPositionChanged: (mouse) => {
                            if (!menu.pointerMoved && menu.pointerStirred(hover, mouse.x, mouse.y))
                                pointedAt()
                        }
                        onClicked: (mouse) => {
                            if (!row.enabled || !menu.pointerStirred(hover, mouse.x, mouse.y)) return
                            if (row.kind === "submenu") row.openSubmenu(true)
                            else menu.model.activate(row.index)
                        }
                    }
                    Tooltip {
                        text: row.tooltip
                        tipId: ""
                        inMenu: true
                    }
                    // By file name: a component cannot hold itself inline.
                    Loader {
                        id: innerLoader
                        active: row.kind === "submenu"
                        Component.onCompleted: if (active) setSource(Qt.resolvedUrl("PopupMenu.qml"),
                                                                     {model: row.submenu, nested: true,
                                                                      opener: row, parentMenu: menu})
                    }
                    readonly property var inner: innerLoader.item
                }
            }
        }
    }

    // Closes every open submenu of this level except the one of `keep`.
    function closeSubmenusBut(keep) {
        for (let i = 0; i < repeater.count; ++i) {
            const r = repeater.itemAt(i)
            if (i !== keep && r && r.inner && r.inner.visible) r.inner.close()
        }
    }
}
