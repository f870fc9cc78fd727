import QtQuick
import Zyv.Kit
import Zyv.Dock

// One tab group: its header (a tab bar, the single panel's title bar, or
// none), the content where the dock places the shown panel, and the
// keyboard focus frame. Presses are the dock's; the header only says which
// tab lies under a point (hitTab), since it knows the tabs' widths.
GroupSurface {
    id: root
    required property GroupView group
    objectName: "tab-panel"
    color: Theme.bgPanel

    KeyContext.actions: root.group.keyActions
    KeyContext.onTriggered: (action) => root.group.runAction(action)

    // A repeated dock toggle: its entry is the model's map (a delegate with
    // required properties gets no modelData of its own).
    component DockToggle: IconButton {
        required property var modelData
        readonly property var entry: modelData
        objectName: entry.id
        icon: entry.icon
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        onActivated: root.group.toggleDock(entry.side)
        Tooltip { text: I18n.t(parent.entry.tip); tipId: "" }
    }

    // Only the header in use is made: most groups show one, many none.
    Loader {
        active: root.group.headerKind === 1 || root.group.headerKind === 2
        width: parent.width
        height: active ? root.group.headerHeight : 0
        sourceComponent: root.group.headerKind === 1 ? tabBarComponent : titleBarComponent
    }

    // The bar draws its tabs and menu button itself; what only some groups
    // carry is made here, where it asks to be.
    Component {
        id: tabBarComponent
        TabStrip {
            id: bar
            objectName: "tab-bar"
            group: root.group
            menuOrigin: root
            prefixWidth: prefix.width
            suffixBeforeWidth: before.width
            suffixAfterWidth: after.width

            Loader {
                id: prefix
                x: bar.prefixX
                active: root.group.prefixToggles.length > 0
                height: bar.height
                sourceComponent: Rectangle {
                    height: bar.height
                    width: prefixRow.implicitWidth + 4
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.border
                    Row {
                        id: prefixRow
                        anchors.centerIn: parent
                        Repeater {
                            model: root.group.prefixToggles
                            DockToggle {}
                        }
                    }
                }
            }
            Row {
                id: before
                x: bar.suffixBeforeX
                height: bar.height
                spacing: 2
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    active: root.group.suffixSource.toString().length > 0
                    source: root.group.suffixSource
                    onLoaded: item.panel = Qt.binding(() => root.group.activePanel)
                }
                Loader {
                    active: root.group.toolbar.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: Row {
                        spacing: 2
                        Repeater {
                            model: root.group.toolbar
                            IconButton {
                                required property var modelData
                                required property int index
                                objectName: modelData.id
                                icon: modelData.icon
                                anchors.verticalCenter: parent.verticalCenter
                                onActivated: root.group.runToolbar(index)
                            }
                        }
                    }
                }
                // Zoom in and zoom out never show together: one place is
                // either, named after the one it is, and its button is
                // made only once it shows (most groups never do).
                Loader {
                    objectName: root.group.zoomOutButton ? "zoom-out" : "zoom-in"
                    visible: root.group.zoomInButton || root.group.zoomOutButton
                    active: visible
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: IconButton {
                        objectName: "zoom-button"
                        icon: root.group.zoomOutButton ? "icons/minimize.svg"
                                                       : "icons/maximize.svg"
                        onActivated: root.group.toggleZoom()
                        Tooltip {
                            text: I18n.t(root.group.zoomOutButton ? "dock-zoom-out"
                                                                  : "dock-zoom-in")
                            tipId: ""
                        }
                    }
                }
            }
            Loader {
                id: after
                x: bar.suffixAfterX
                active: root.group.suffixToggles.length > 0
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: Row {
                    Repeater {
                        model: root.group.suffixToggles
                        DockToggle {}
                    }
                }
            }
        }
    }

    Component {
        id: titleBarComponent
        Rectangle {
            id: titleBar
            objectName: "title-bar"
            color: root.group.tabs.length > 0 && root.group.tabs[0].background !== undefined
                   ? root.group.tabs[0].background : Theme.bgHeader

            Row {
                id: titleRow
                anchors.fill: parent
                anchors.leftMargin: root.group.prefixToggles.length > 0 ? 0.5 * DockStyle.rem
                                                                        : 0.75 * DockStyle.rem
                anchors.rightMargin: 0.5 * DockStyle.rem
                spacing: 4
                Row {
                    id: titlePrefix
                    height: parent.height
                    Repeater {
                        model: root.group.prefixToggles
                        DockToggle {}
                    }
                }
                Text {
                    id: titleText
                    objectName: "tab"
                    width: Math.max(4 * DockStyle.rem,
                                    titleRow.width - titlePrefix.width - titleSuffix.width - 8)
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.group.title
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontPx
                    color: root.group.tabs.length > 0 && root.group.tabs[0].text !== undefined
                           ? root.group.tabs[0].text : Theme.textBright
                }
                Row {
                    id: titleSuffix
                    height: parent.height
                    Repeater {
                        model: root.group.suffixToggles
                        DockToggle {}
                    }
                }
            }

            // -2 over a toggle button, 0 elsewhere (the title takes the rest).
            function hitTab(x, y) {
                for (const row of [titlePrefix, titleSuffix]) {
                    const p = row.mapFromItem(titleBar, x, y)
                    if (p.x >= 0 && p.x <= row.width && p.y >= 0 && p.y <= row.height
                            && row.width > 0)
                        return -2
                }
                return 0
            }
        }
    }

    Item {
        id: content
        objectName: "tab-content"
        y: root.group.contentTop
        width: parent.width
        height: parent.height - y

        Item {
            objectName: "active-panel"
            y: root.group.activeTop - root.group.contentTop
            width: parent.width
            height: parent.height - y
        }
        // Made only while it shows: a layout has many groups, one focused.
        Loader {
            objectName: "focus-frame"
            visible: root.group.focusFrame
            active: visible
            anchors.fill: parent
            z: 10
            sourceComponent: Rectangle {
                color: "transparent"
                radius: 4
                border.width: 2
                border.color: Theme.accent
            }
        }
    }
}
