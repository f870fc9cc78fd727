import QtQuick
import Zyv.Kit

// The menu panel: a 24 px button that opens the application menu as a
// cascading dropdown drawn above the window: the six menus, the open menu's
// rows, an opener's popup and a group of the panel window popup. Keys go to
// the panel while it holds focus; rows act on the left button's press.
Rectangle {
    id: view
    property var panel
    objectName: "menu-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true
    focus: true
    // While the dropdown is open the workspace's list keys stand aside.
    KeyContext.context: view.panel ? view.panel.keyContext : "FocusedControl"

    Keys.onPressed: (event) => {
        const names = {}
        names[Qt.Key_Up] = "up"; names[Qt.Key_Down] = "down"; names[Qt.Key_Left] = "left"
        names[Qt.Key_Right] = "right"; names[Qt.Key_Return] = "enter"; names[Qt.Key_Enter] = "enter"
        names[Qt.Key_Space] = "space"; names[Qt.Key_Escape] = "escape"
        const name = names[event.key] !== undefined ? names[event.key] : event.text
        if (view.panel && view.panel.keyDown(name, event.modifiers)) event.accepted = true
    }

    Item {
        id: button
        objectName: "menu-button"
        width: 24
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        x: view.panel && view.panel.align === 1 ? (view.width - width) / 2
           : view.panel && view.panel.align === 2 ? view.width - width - 12 : 12
        function report() {
            if (!view.panel || !Window.window) return
            const p = button.mapToItem(null, 0, 0)
            view.panel.reportBounds(-1, p.x, p.y, width, height, Window.window.width)
        }
        onXChanged: report()
        onYChanged: report()
        Component.onCompleted: report()
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: buttonArea.containsMouse ? Theme.bgControlHover : "transparent"
        }
        Icon {
            anchors.centerIn: parent
            path: "icons/menu.svg"
            size: 14
            color: Theme.textMuted
        }
        MouseArea {
            id: buttonArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onPressed: (mouse) => {
                view.forceActiveFocus()
                const p = button.mapToItem(null, mouse.x, mouse.y)
                view.panel.pressButton(p.x, p.y)
            }
        }
    }

    // The dropdown and its popups, in the window's top layer.
    Item {
        id: layer
        objectName: "menu-layer"
        parent: view.Window.window ? view.Window.window.contentItem : view
        anchors.fill: parent
        z: 1000

        // Shown through a child: the layer itself changes parent, and a
        // visibility bound on an item that moves would re-enter its own binding.
        Item {
            id: layerShown
            anchors.fill: parent
            visible: !!view.panel && view.panel.open
            // Tooltips elsewhere stand aside while the dropdown is open.
            onVisibleChanged: OpenMenus.track(view, visible)

            // It also takes the hover: nothing under the dropdown lights up.
            MouseArea {
                objectName: "menu-backdrop"
                anchors.fill: parent
                hoverEnabled: true
                onPressed: view.panel.pressBackdrop()
            }

            component MenuList: Rectangle {
                id: list
                property var rows: []
                property int level: 0
                property int cursor: -1
                property int openIndex: -1
                property real minimumWidth: 180
                property string caption: ""
                // Read from the rows, not from the text's own visibility, which stays
                // false while the list is hidden: a list measured before it shows
                // would leave its caption no room.
                readonly property bool captionShown: rows.length === 0 && caption.length > 0
                // The height the list is given; a taller one scrolls.
                property real maxHeight: 1e9
                readonly property alias repeater: rep
                // The rows' own size, summed as they are made: the column
                // places them only later, and a binding over the rows would
                // keep the sizes of a list shown before.
                property real naturalWidth: 0
                property real naturalHeight: 0
                function measure() {
                    let widest = captionShown ? captionText.implicitWidth : 0
                    let tall = captionShown ? captionText.implicitHeight : 0
                    for (let i = 0; i < rep.count; ++i) {
                        const item = rep.itemAt(i)
                        if (!item) continue
                        widest = Math.max(widest, item.implicitWidth)
                        tall += item.implicitHeight
                    }
                    naturalWidth = widest
                    naturalHeight = tall
                }
                onCaptionShownChanged: measure()
                onCaptionChanged: measure()
                // Held inside the window: a longer row's label is cut short.
                // (`layer` here would name the item's own layer property.)
                width: Kit.menuWidth(naturalWidth, minimumWidth, layerShown.width)
                height: Math.min(naturalHeight + 8, maxHeight)
                color: Theme.bgMenuRaw
                border.color: Theme.borderLight
                border.width: 1
                // Under the box's own fill, as under the menubar's lists.
                KitShadow {
                    objectName: "menu-shadow"
                    radius: 2
                    z: -1
                }
                function rowTop(i) {
                    let top = captionShown ? captionText.implicitHeight : 0
                    for (let k = 0; k < i; ++k) {
                        const it = rep.itemAt(k)
                        if (it) top += it.implicitHeight
                    }
                    return top
                }
                function rowY(i) {
                    return rep.itemAt(i) ? list.y + 4 + rowTop(i) - flick.contentY : list.y
                }
                // The keyboard's row is scrolled into view.
                onCursorChanged: {
                    const it = rep.itemAt(cursor)
                    if (!it) return
                    const top = rowTop(cursor)
                    if (top < flick.contentY) flick.contentY = top
                    else if (top + it.implicitHeight > flick.contentY + flick.height)
                        flick.contentY = top + it.implicitHeight - flick.height
                }
                onRowsChanged: flick.contentY = 0
                Flickable {
                    id: flick
                    anchors.fill: parent
                    anchors.topMargin: 4
                    anchors.bottomMargin: 4
                    clip: true
                    contentHeight: list.naturalHeight
                    interactive: contentHeight > height
                    boundsBehavior: Flickable.StopAtBounds
                    Column {
                        id: col
                        width: list.width
                        Text {
                            id: captionText
                            textFormat: Text.PlainText
                            visible: list.captionShown
                            objectName: "menu-caption"
                            leftPadding: 12; rightPadding: 12; topPadding: 4; bottomPadding: 4
                            text: list.caption
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.875
                        }
                        Repeater {
                            id: rep
                            model: list.rows
                            onItemAdded: list.measure()
                            onItemRemoved: list.measure()
                            delegate: Item {
                                id: row
                                required property var modelData
                                required property int index
                                readonly property bool heading: modelData.kind === "heading"
                                objectName: heading ? "" : modelData.name
                                width: col.width
                                // With the label whole, by what the row holds (a
                                // list is measured before it shows), so that a
                                // label cut short does not shrink it.
                                readonly property bool hasIcon: (modelData.icon || "").length > 0
                                implicitWidth: label.implicitWidth + (hasIcon ? leadIcon.width + parts.spacing : 0)
                                               + 24 + (ends.implicitWidth > 0 ? ends.implicitWidth + 24 : 0)
                                implicitHeight: heading ? 25 : 28
                                Rectangle {
                                    visible: !row.heading && (row.index === list.cursor || row.index === list.openIndex
                                                              || rowArea.containsMouse)
                                    anchors.fill: parent
                                    // The theme's own, solid hover colour: neither a
                                    // panel's overrides nor translucency reach it.
                                    color: Theme.bgControlHoverRaw
                                }
                                Rectangle {
                                    id: headingBorder
                                    visible: row.heading
                                    y: 4
                                    width: parent.width
                                    height: 1
                                    color: Theme.border
                                }
                                // 4 px of padding below the border, not inside it.
                                Text {
                                    textFormat: Text.PlainText
                                    visible: row.heading
                                    x: 12
                                    y: headingBorder.y + headingBorder.height + 4
                                    text: row.modelData.label
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.75
                                }
                                Row {
                                    id: parts
                                    visible: !row.heading
                                    opacity: row.modelData.enabled ? 1 : 0.5
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 8
                                    Icon {
                                        id: leadIcon
                                        visible: row.hasIcon
                                        anchors.verticalCenter: parent.verticalCenter
                                        path: row.modelData.icon || ""
                                        size: Theme.fontPx * 0.875
                                        color: Theme.textMuted
                                    }
                                    Text {
                                        id: label
                                        objectName: "label"
                                        textFormat: Text.PlainText
                                        anchors.verticalCenter: parent.verticalCenter
                                        // Cut short with an ellipsis in a list held to
                                        // the window's width.
                                        width: Math.max(0, Math.min(implicitWidth,
                                                                    row.width - (row.implicitWidth - implicitWidth)))
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        text: row.modelData.label
                                        color: Theme.text
                                        font.pixelSize: Theme.fontPx * 0.875
                                    }
                                }
                                // The shortcut and marks, on the row's own line.
                                Row {
                                    id: ends
                                    visible: !row.heading
                                    anchors.right: parent.right
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 8
                                    Text {
                                        objectName: "hint"
                                        textFormat: Text.PlainText
                                        visible: text.length > 0
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: row.modelData.hint || row.modelData.trail || ""
                                        color: Theme.textMuted
                                        font.pixelSize: Theme.fontPx * 0.75
                                    }
                                    Icon {
                                        visible: !!row.modelData.checked
                                        anchors.verticalCenter: parent.verticalCenter
                                        path: "icons/check.svg"
                                        size: Theme.fontPx * 0.75
                                        color: Theme.textMuted
                                    }
                                    Icon {
                                        visible: !!row.modelData.badge
                                        anchors.verticalCenter: parent.verticalCenter
                                        path: "icons/audio-waveform.svg"
                                        size: Theme.fontPx * 0.75
                                        color: Theme.textFaint
                                    }
                                    Icon {
                                        visible: row.modelData.kind === "submenu"
                                        anchors.verticalCenter: parent.verticalCenter
                                        path: "icons/chevron-right.svg"
                                        size: Theme.fontPx * 0.75
                                        color: Theme.textMuted
                                    }
                                }
                                MouseArea {
                                    id: rowArea
                                    visible: !row.heading
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onContainsMouseChanged: if (containsMouse) {
                                        if (list.level === 0) view.panel.hoverMenu(row.index)
                                        else view.panel.hoverRow(list.level, row.index)
                                    }
                                    onPressed: if (list.level === 0) view.panel.hoverMenu(row.index)
                                               else view.panel.pressRow(list.level, row.index)
                                }
                            }
                        }
                    }
                }
            }

            // Where `list` stands beside row `openerRow` of `parentList`, inside
            // the window; `toLeft` is the side the panel chose.
            function sidePlace(parentList, openerRow, toLeft, list) {
                return Kit.submenuPlace(parentList.x, parentList.x + parentList.width,
                                        parentList.rowY(Math.max(0, openerRow)), toLeft,
                                        list.width, list.naturalHeight + 8, layer.width,
                                        layer.height, 5)
            }

            MenuList {
                id: level0
                objectName: "menu-dropdown"
                level: 0
                minimumWidth: 160
                rows: view.panel ? view.panel.titles.map((t, i) => ({kind: "submenu", label: t, name: "menu-top-" + i, enabled: true})) : []
                cursor: view.panel ? view.panel.menuCursor : -1
                openIndex: view.panel ? view.panel.openMenu : -1
                // Anchored at its corner, shifted in from the window's edges
                // but never flipped across it.
                readonly property var place: Kit.menuKeptPlace(view.panel ? view.panel.anchorX : 0,
                                                           view.panel ? view.panel.anchorY : 0, width,
                                                           naturalHeight + 8, layer.width, layer.height)
                x: place.x
                y: place.y
                maxHeight: place.height
                onXChanged: Qt.callLater(report)
                onWidthChanged: Qt.callLater(report)
                function report() {
                    if (view.panel) view.panel.reportBounds(0, x, y, width, height, layer.width)
                }
            }
            MenuList {
                id: level1
                objectName: "menu-level-1"
                level: 1
                visible: rows.length > 0
                rows: view.panel ? view.panel.menuRows : []
                cursor: {
                    if (!view.panel || view.panel.rowCursor < 0) return -1
                    for (let i = 0; i < rows.length; ++i)
                        if (rows[i].item === view.panel.rowCursor && rows[i].kind !== "heading") return i
                    return -1
                }
                openIndex: {
                    if (!view.panel || view.panel.openItem < 0) return -1
                    for (let i = 0; i < rows.length; ++i)
                        if (rows[i].item === view.panel.openItem && rows[i].kind === "submenu") return i
                    return -1
                }
                readonly property bool toLeft: view.panel ? view.panel.level1Left && view.panel.open : false
                readonly property var place: layerShown.sidePlace(level0, view.panel ? view.panel.openMenu : 0,
                                                                  toLeft, level1)
                x: place.x
                y: place.y
                maxHeight: place.height
                onXChanged: Qt.callLater(report)
                onRowsChanged: Qt.callLater(report)
                function report() {
                    if (view.panel && visible) view.panel.reportBounds(1, x, y, width, height, layer.width)
                }
            }
            MenuList {
                id: level2
                objectName: "menu-level-2"
                level: 2
                visible: !!view.panel && view.panel.openItem >= 0
                rows: view.panel ? view.panel.popupRows : []
                caption: view.panel ? view.panel.popupEmpty : ""
                cursor: view.panel ? view.panel.popupCursor : -1
                openIndex: view.panel ? view.panel.openGroup : -1
                readonly property bool toLeft: view.panel ? view.panel.level2Left && view.panel.open : false
                readonly property var place: layerShown.sidePlace(level1, level1.openIndex, toLeft, level2)
                x: place.x
                y: place.y
                maxHeight: place.height
                onXChanged: Qt.callLater(report)
                onRowsChanged: Qt.callLater(report)
                function report() {
                    if (view.panel && visible) view.panel.reportBounds(2, x, y, width, height, layer.width)
                }
            }
            MenuList {
                id: level3
                objectName: "menu-level-3"
                level: 3
                minimumWidth: 160
                visible: rows.length > 0
                rows: view.panel ? view.panel.groupRows : []
                cursor: view.panel ? view.panel.groupCursor : -1
                readonly property bool toLeft: view.panel ? view.panel.level3Left && view.panel.open : false
                readonly property var place: layerShown.sidePlace(level2, view.panel ? view.panel.openGroup : 0,
                                                                  toLeft, level3)
                x: place.x
                y: place.y
                maxHeight: place.height
            }
        }
    }
}
