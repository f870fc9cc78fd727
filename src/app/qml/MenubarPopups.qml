import QtQuick
import Zyv.Kit

// The menubar's popups, in one popups drawn over everything else in the
// window: the compact form's list of menus, the open menu, its submenu and
// the submenu's own list. Placement comes from the controller, which keeps
// every popup 8 px inside the window.
Item {
    id: popups
    required property var controller
    required property var bar
    readonly property bool anyOpen: controller.openMenu >= 0 || controller.rootListOpen

    function openerIndex(rows) {
        for (let i = 0; i < rows.length; ++i)
            if (rows[i].open) return i
        return -1
    }

    // Tooltips elsewhere stand aside while a menu is open.
    onAnyOpenChanged: OpenMenus.track(popups, anyOpen)
    Component.onCompleted: OpenMenus.track(popups, anyOpen)

    // While a menu is open the pointer hovers nothing under it but the bar,
    // whose titles switch menus.
    MouseArea {
        objectName: "menu-hover-shield"
        enabled: popups.anyOpen
        anchors.fill: parent
        anchors.topMargin: popups.anyOpen ? Math.max(0, popups.bar.mapToItem(popups, 0, popups.bar.height).y) : 0
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    // A press outside every popup closes them all; one on a title or the
    // menu button goes on to it, which switches or closes the menu itself.
    MouseArea {
        anchors.fill: parent
        enabled: popups.anyOpen
        onPressed: (mouse) => {
            for (const item of [popups.bar.titleItems, popups.bar.menuButton]) {
                const at = mapToItem(item, mouse.x, mouse.y)
                if (item.visible && item.contains(at)) {
                    mouse.accepted = false
                    return
                }
            }
            popups.controller.pressOutside()
        }
    }

    Rectangle {
        id: rootList
        objectName: "menu-root-list"
        visible: popups.controller.compact && popups.controller.rootListOpen
        readonly property var place: popups.controller.dropdownPlace(
            popups.bar.menuButton.x, 0, width, height)
        x: place.x
        y: place.y
        width: Math.max(160, rootColumn.implicitWidth)
        // Held below the bar inside the window like the menu lists; a
        // short window scrolls it, so every menu stays reachable.
        height: Math.max(0, Math.min(rootColumn.implicitHeight + 8, popups.height - 40))
        color: Theme.bgMenuRaw
        border.color: Theme.borderLight
        border.width: 1
        function rowY(i) {
            const item = rootRepeater.itemAt(i)
            return item ? y + 4 + item.y - rootScroll.contentY : y
        }
        // The menu the keys are on is scrolled into view.
        readonly property int keyRow: popups.controller.openMenu >= 0 ? popups.controller.openMenu
                                    : popups.controller.keyboardMode ? popups.controller.focusedRoot
                                    : -1
        function showKeyRow() {
            const item = rootRepeater.itemAt(keyRow)
            if (!item) return
            if (item.y < rootScroll.contentY)
                rootScroll.contentY = item.y
            else if (item.y + item.height > rootScroll.contentY + rootScroll.height)
                rootScroll.contentY = item.y + item.height - rootScroll.height
        }
        onKeyRowChanged: showKeyRow()
        function reportBounds() {
            const at = mapToItem(null, 0, 0)
            popups.controller.popupPlaced(3, visible ? Qt.rect(at.x, at.y, width, height)
                                                     : Qt.rect(0, 0, 0, 0))
        }
        onXChanged: reportBounds()
        onYChanged: reportBounds()
        onWidthChanged: reportBounds()
        onHeightChanged: reportBounds()
        onVisibleChanged: {
            if (!visible) rootScroll.contentY = 0
            reportBounds()
        }
        Flickable {
            id: rootScroll
            objectName: "menu-root-scroll"
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: 4
            // Inside the side borders: the open menu's row leaves them drawn.
            anchors.leftMargin: rootList.border.width
            anchors.rightMargin: rootList.border.width
            clip: true
            contentHeight: rootColumn.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rootColumn
                width: rootScroll.width
                onPositioningComplete: rootList.showKeyRow()
                Repeater {
                    id: rootRepeater
                    // Rows only while the list shows: most windows never open it.
                    model: rootList.visible ? popups.controller.titles : []
                    delegate: Rectangle {
                        required property var modelData
                        required property int index
                        objectName: "menu-root-" + index
                        width: rootColumn.width
                        implicitWidth: rootTitle.implicitWidth + 60
                        height: 28
                        color: popups.controller.openMenu === index
                               || (popups.controller.keyboardMode && popups.controller.focusedRoot === index)
                               ? Theme.bgControlHoverRaw : "transparent"
                        Text {
                            id: rootTitle
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.rich
                            textFormat: Text.StyledText
                            color: Theme.text
                            font.pixelSize: Theme.fontPx * 0.875
                        }
                        Icon {
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            path: "icons/chevron-right.svg"
                            size: Theme.fontPx * 0.75
                            color: Theme.textMuted
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: popups.controller.rootRowHovered(index)
                            onPressed: popups.controller.rootRowHovered(index)
                        }
                    }
                }
            }
        }
    }

    MenubarList {
        id: menuList
        objectName: "menu-popup-0"
        controller: popups.controller
        level: 0
        openedFrom: popups.controller.openMenu
        visible: popups.controller.openMenu >= 0
        rows: popups.controller.menuRows
        minimumWidth: 180
        maxHeight: popups.height - 40
        readonly property var title: !popups.controller.compact && popups.controller.openMenu >= 0
                                     ? popups.bar.titleItems.itemAt(popups.controller.openMenu) : null
        readonly property var place: popups.controller.compact
            ? popups.controller.sidePlace(rootList.rowY(Math.max(0, popups.controller.openMenu)),
                                         rootList.x, rootList.width, false, width, height)
            : popups.controller.dropdownPlace(title ? title.mapToItem(popups.bar, 0, 0).x : 0, 0,
                                              width, height)
        x: place.x
        y: place.y
    }

    MenubarList {
        id: submenuList
        objectName: "menu-popup-1"
        controller: popups.controller
        level: 1
        openedFrom: popups.controller.submenuItem
        visible: menuList.visible && popups.controller.submenuItem >= 0
        rows: popups.controller.submenuRows
        caption: popups.controller.submenuCaption
        minimumWidth: {
            const opener = menuList.rows[popups.openerIndex(menuList.rows)]
            return opener ? opener.submenuWidth : 180
        }
        maxHeight: popups.height - 18
        readonly property var place: popups.controller.sidePlace(
            menuList.rowY(popups.openerIndex(menuList.rows)), menuList.x, menuList.width,
            menuList.place.left, width, height)
        x: place.x
        y: place.y
    }

    MenubarList {
        id: nestedList
        objectName: "menu-popup-2"
        controller: popups.controller
        level: 2
        openedFrom: popups.controller.nestedRow
        visible: submenuList.visible && popups.controller.nestedRow >= 0
        rows: popups.controller.nestedRows
        maxHeight: popups.height - 18
        readonly property var place: popups.controller.sidePlace(
            submenuList.rowY(popups.controller.nestedRow), submenuList.x, submenuList.width,
            submenuList.place.left, width, height)
        x: place.x
        y: place.y
    }
}
