import QtQuick
import QtQuick.Controls
import Zyv.Kit
import Zyv.PanelApi

// The MilkDrop preset browser: the control row (filter, the two switches,
// locate, tree or grid), the breadcrumb of the nested grid, the count line
// and the list, whose lines all have one height (26 px in the tree, a tile
// and 8 px in the grid) so only visible lines are made. Up, Down and Enter
// in the filter move the selection and activate it.
Column {
    id: root
    property PresetBrowser browser

    objectName: "milkdrop-browser"
    spacing: 8

    PresetThumbProvider {}

    Column {
        width: root.width
        spacing: 4

        Item {
            id: controls
            width: root.width
            height: 28

            Rectangle {
                objectName: "milkdrop-filter-frame"
                anchors.left: parent.left
                anchors.right: switches.left
                anchors.rightMargin: 8
                height: 28
                radius: 6
                color: Theme.bgInput
                border.width: 1
                border.color: filter.activeFocus ? Theme.accent : Theme.border

                TextInput {
                    selectionColor: Theme.accent
                    selectedTextColor: Theme.textOnAccent
                    activeFocusOnTab: true
                    id: filter
                    objectName: "milkdrop-filter"
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    color: Theme.text
                    selectByMouse: true
                    font.pixelSize: Theme.fontPx * 0.8125
                    KeyContext.context: "SearchInput"
                    onTextChanged: root.browser.setFilterText(text)
                    Keys.onPressed: (event) => {
                        switch (event.key) {
                        case Qt.Key_Up: root.browser.moveSelection(-1); break
                        case Qt.Key_Down: root.browser.moveSelection(1); break
                        case Qt.Key_Return:
                        case Qt.Key_Enter: root.browser.activateSelection(); break
                        default: event.accepted = false; return
                        }
                        event.accepted = true
                    }
                    Text {
                        objectName: "milkdrop-filter-placeholder"
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        visible: filter.text.length === 0
                        text: I18n.t("milkdrop-filter-presets")
                        color: Theme.textFaint
                        font: filter.font
                    }
                }
            }
            Row {
            id: switches
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            PresetOptionChip {
                id: favorites
                objectName: "milkdrop-browser-favorites"
                anchors.verticalCenter: parent.verticalCenter
                label: I18n.t("milkdrop-favorites-only")
                checked: root.browser.favoritesOnly
                onToggled: (value) => root.browser.setFavoritesOnly(value)
            }
            PresetOptionChip {
                id: nestedChip
                objectName: "milkdrop-browser-nested"
                anchors.verticalCenter: parent.verticalCenter
                label: I18n.t("milkdrop-nested")
                checked: root.browser.nested
                onToggled: (value) => root.browser.setNested(value)
            }
            IconButton {
                id: locateButton
                anchors.verticalCenter: parent.verticalCenter
                icon: "icons/locate-fixed.svg"
                disabled: !root.browser.hasActive
                onActivated: root.browser.locate()
                Tooltip {
                    text: I18n.t("milkdrop-locate-current")
                    tipId: "milkdrop-locate-current"
                }
            }
            SegmentedPicker {
                id: viewSwitch
                objectName: "milkdrop-view-switch"
                anchors.verticalCenter: parent.verticalCenter
                options: [{icon: "icons/list-music.svg", value: false},
                          {icon: "icons/layout-grid.svg", value: true}]
                current: root.browser.gridMode
                onChose: (value) => root.browser.chooseGrid(value)
            }
            }
        }

        Row {
            objectName: "milkdrop-crumbs"
            visible: root.browser.showCrumbs
            spacing: 4
            Repeater {
                model: root.browser.crumbs
                Row {
                    id: crumb
                    required property var modelData
                    required property int index
                    readonly property bool last: index === root.browser.crumbs.length - 1
                    spacing: 4
                    // A crumb that leads somewhere is a tab stop (Enter or
                    // Space opens it); the last one is plain text.
                    FocusControl {
                        id: crumbStop
                        objectName: "milkdrop-crumb-" + crumb.index
                        width: crumbText.implicitWidth + (crumb.last ? 0 : 8)
                        height: crumbText.implicitHeight + 2
                        disabled: crumb.last
                        byClick: true
                        // The crumbs are made again for the folder opened,
                        // this one with them: the keys go on from the filter,
                        // where they act, given it before the crumb goes.
                        onActivated: {
                            const path = crumb.modelData.path
                            const top = crumb.modelData.top
                            filter.forceActiveFocus(Qt.OtherFocusReason)
                            root.browser.openCrumb(path, top)
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 6
                            color: crumbStop.hovered ? Theme.bgControl : "transparent"
                        }
                        Text {
                            id: crumbText
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: crumb.modelData.label
                            color: crumb.last ? Theme.text : Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                    }
                    Icon {
                        visible: !crumb.last
                        anchors.verticalCenter: parent.verticalCenter
                        path: "icons/chevron-right.svg"
                        size: 12
                        color: Theme.textFaint
                    }
                }
            }
        }

        Text {
            objectName: "milkdrop-preset-count"
            textFormat: Text.PlainText
            text: root.browser.countText
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
    }

    Item {
        id: body
        objectName: "milkdrop-browser-list"
        width: root.width
        height: root.browser.fixedHeight >= 0 ? root.browser.fixedHeight
                                              : Math.max(root.height - y, 0)
        onWidthChanged: root.browser.setMeasuredWidth(width)
        Component.onCompleted: root.browser.setMeasuredWidth(width)

        ListView {
            id: list
            objectName: "milkdrop-browser-rows"
            anchors.fill: parent
            clip: true
            model: root.browser.rows
            cacheBuffer: 0
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            delegate: root.browser.gridMode ? gridLine : treeRow
            // The browser keeps its own selection. A current item of the
            // list's own would be scrolled back into view when the delegate
            // swaps between list and grid, undoing the scroll to the preset.
            currentIndex: -1

            // The line a reveal put in the middle: held there while the list
            // still settles its height (the header is laid out after it),
            // until the list is scrolled another way.
            property int centred: -1
            property bool centring: false
            function centre(line) {
                centred = line
                centring = true
                positionViewAtIndex(line, ListView.Center)
                centring = false
            }

            function reportLines() {
                const h = root.browser.lineHeight
                if (h <= 0) return
                root.browser.setVisibleLines(Math.floor(contentY / h),
                                             Math.ceil((contentY + height) / h))
            }
            onContentYChanged: {
                if (!centring) centred = -1
                reportLines()
            }
            onHeightChanged: {
                if (centred >= 0 && centred < count) centre(centred)
                reportLines()
            }
            onCountChanged: reportLines()

            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        }
        Component {
            id: treeRow
            PresetTreeRow {
                width: list.width
                browser: root.browser
            }
        }
        Component {
            id: gridLine
            PresetGridLine {
                width: list.width
                height: root.browser.lineHeight
                browser: root.browser
            }
        }
        Connections {
            target: root.browser
            function onScrollRequest(line, how) {
                const h = root.browser.lineHeight
                const top = line * h
                const shown = top >= list.contentY && top + h <= list.contentY + list.height
                list.centred = -1
                if (how === 2) list.positionViewAtBeginning()
                else if (how === 1 && !shown) list.centre(line)
                else if (how === 0 && !shown) list.positionViewAtIndex(line, ListView.Contain)
            }
        }
    }
}
