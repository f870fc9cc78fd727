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
    color: Theme.bgRoot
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
            anchors.fill: parent
            visible: !!view.panel && view.panel.open

            MouseArea {
                objectName: "menu-backdrop"
                anchors.fill: parent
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
                readonly property alias repeater: rep
                // The widest row's natural width: rows fill the list, so the
                // column's own width would only echo it.
                readonly property real naturalWidth: {
                    let widest = 0
                    for (let i = 0; i < rep.count; ++i) {
                        const item = rep.itemAt(i)
                        if (item) widest = Math.max(widest, item.implicitWidth)
                    }
                    return widest
                }
                width: Math.max(minimumWidth, naturalWidth)
                height: col.implicitHeight + 8
                // The theme's own menu colours: a panel's overrides and the
                // window's translucency would let what is behind show through.
                color: Theme.bgMenuRaw
                border.color: Theme.borderLight
                border.width: 1
                function rowY(i) {
                    const it = rep.itemAt(i)
                    return it ? list.y + 4 + it.y : list.y
                }
                Column {
                    id: col
                    y: 4
                    width: list.width
                    Text {
                        visible: list.rows.length === 0 && list.caption.length > 0
                        objectName: "menu-caption"
                        leftPadding: 12; rightPadding: 12; topPadding: 4; bottomPadding: 4
                        text: list.caption
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.875
                    }
                    Repeater {
                        id: rep
                        model: list.rows
                        delegate: Item {
                            id: row
                            required property var modelData
                            required property int index
                            readonly property bool heading: modelData.kind === "heading"
                            objectName: heading ? "" : modelData.name
                            width: col.width
                            implicitWidth: parts.implicitWidth + 24 + (ends.implicitWidth > 0 ? ends.implicitWidth + 8 : 0)
                            implicitHeight: heading ? 25 : 28
                            Rectangle {
                                visible: !row.heading
                                anchors.fill: parent
                                color: row.index === list.cursor || row.index === list.openIndex
                                       || rowArea.containsMouse ? Theme.bgControlHoverRaw : "transparent"
                            }
                            Rectangle {
                                visible: row.heading
                                y: 4
                                width: parent.width
                                height: 1
                                color: Theme.border
                            }
                            Text {
                                visible: row.heading
                                x: 12
                                y: 8
                                text: row.modelData.label
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                            Row {
                                id: parts
                                visible: !row.heading
                                x: 12
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                Icon {
                                    visible: (row.modelData.icon || "").length > 0
                                    anchors.verticalCenter: parent.verticalCenter
                                    path: row.modelData.icon || ""
                                    size: Theme.fontPx * 0.875
                                    color: Theme.textMuted
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: row.modelData.label
                                    color: Theme.text
                                    font.pixelSize: Theme.fontPx * 0.875
                                }
                            }
                            Row {
                                id: ends
                                visible: !row.heading
                                anchors.right: parent.right
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                Text {
                                    visible: (row.modelData.hint || row.modelData.trail || "").length > 0
                                    leftPadding: 24
                                    text: row.modelData.hint || row.modelData.trail || ""
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.75
                                }
                                Icon {
                                    visible: !!row.modelData.checked
                                    path: "icons/check.svg"
                                    size: Theme.fontPx * 0.75
                                    color: Theme.textMuted
                                }
                                Icon {
                                    visible: !!row.modelData.badge
                                    path: "icons/audio-waveform.svg"
                                    size: Theme.fontPx * 0.75
                                    color: Theme.textFaint
                                }
                                Icon {
                                    visible: row.modelData.kind === "submenu"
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

            MenuList {
                id: level0
                objectName: "menu-dropdown"
                level: 0
                minimumWidth: 160
                rows: view.panel ? view.panel.titles.map((t, i) => ({kind: "submenu", label: t, name: "menu-top-" + i})) : []
                cursor: view.panel ? view.panel.menuCursor : -1
                openIndex: view.panel ? view.panel.openMenu : -1
                x: Math.max(8, Math.min(view.panel ? view.panel.anchorX : 0, layer.width - width - 8))
                y: Math.max(8, Math.min(view.panel ? view.panel.anchorY : 0, layer.height - height - 8))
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
                readonly property bool toLeft: view.panel ? view.panel.opensLeft(1) && view.panel.open : false
                x: toLeft ? level0.x - width : level0.x + level0.width
                y: level0.rowY(view.panel ? Math.max(0, view.panel.openMenu) : 0) - 5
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
                readonly property bool toLeft: view.panel ? view.panel.opensLeft(2) && view.panel.open : false
                x: toLeft ? level1.x - width : level1.x + level1.width
                y: level1.rowY(level1.openIndex) - 5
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
                readonly property bool toLeft: view.panel ? view.panel.opensLeft(3) && view.panel.open : false
                x: toLeft ? level2.x - width : level2.x + level2.width
                y: level2.rowY(view.panel ? Math.max(0, view.panel.openGroup) : 0) - 5
            }
        }
    }
}
