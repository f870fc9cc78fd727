import QtQuick
import QtQuick.Controls
import Zyv.Kit
import Zyv.PanelApi

// The filter panel: one column per facet kind, each with its "All" row and
// its values with their counts; the add button after the last column.
Rectangle {
    id: view
    property var panel

    objectName: "filter-view"
    color: Theme.ground(Theme.bgRoot)
    focus: true
    activeFocusOnTab: true
    KeyContext.context: view.panel.keyContext
    onActiveFocusChanged: if (!activeFocus && view.panel) view.panel.focusLost()
    // Tab and Shift+Tab step through the phrase's matches while one exists.
    KeyContext.actions: ["zyv::TypeAheadNext", "zyv::TypeAheadPrev"]
    KeyContext.typeAhead: true
    KeyContext.onTriggered: (action) => view.panel.cycleTypeAhead(action === "zyv::TypeAheadPrev")


    // A left press with Alt held is the dock's, which carries the panel once
    // the pointer moves: the rows let it through and pick nothing.
    function carries(mouse) {
        if (mouse.button !== Qt.LeftButton || !(mouse.modifiers & Qt.AltModifier)) return false
        mouse.accepted = false
        return true
    }

    Keys.onPressed: (event) => {
        const names = {[Qt.Key_Up]: "up", [Qt.Key_Down]: "down", [Qt.Key_Home]: "home",
                       [Qt.Key_End]: "end", [Qt.Key_Return]: "enter", [Qt.Key_Enter]: "enter",
                       [Qt.Key_Escape]: "escape"}
        const mods = (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) !== 0
        event.accepted = view.panel.keyDown(names[event.key] || "", event.text, mods)
    }

    // The columns and, after the last, the add strip; the empty state
    // stands in for both while there is no column.
    Row {
        id: columnsRow
        visible: view.panel.columns.length > 0
        anchors.fill: parent
        Repeater {
            // By count: a change of a column's values, its pick or its
            // counts rebinds the column in place, so its list keeps its
            // place and the row under a press stays while the press is
            // handled. Only a column added or removed makes or drops one.
            model: view.panel.columns.length
            Item {
                id: column
                property int position: index
                // A column on its way out may outlive its entry for a moment.
                readonly property var modelData: view.panel.columns[index]
                    || ({label: "", model: null, allSelected: true, count: "", hidden: ""})
                width: (columnsRow.width - addStrip.width) / Math.max(1, view.panel.columns.length)
                height: columnsRow.height
                Rectangle { visible: column.position > 0; width: 1; height: parent.height; color: Theme.border; z: 1 }
                Rectangle {
                    id: head
                    objectName: "filter-header" + column.position
                    width: parent.width; height: 30
                    // A column's grip dragged over it lights it; dropped, the
                    // dragged column moves here.
                    color: drop.containsDrag ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 26 / 255)
                                             : "transparent"
                    DropArea {
                        id: drop
                        anchors.fill: parent
                        keys: ["zyv/filter-column"]
                        onDropped: (event) => {
                            const from = event.source ? event.source.position : -1
                            if (from >= 0 && from !== column.position)
                                view.panel.moveColumn(from, column.position)
                        }
                    }
                    // The kit's control: a tab stop with the ring, opened by a
                    // press or by Enter or Space, as the add button is.
                    FocusControl {
                        id: kindButton
                        objectName: "filter-kind" + column.position
                        x: 0; y: 4
                        width: parent.width - 4 - grip.width; height: parent.height - 8
                        onActivated: {
                            menu.model = view.panel.columnMenu(column.position)
                            const at = mapToItem(view, 0, kindButton.height + 4)
                            menu.x = at.x
                            menu.y = at.y
                            menu.open()
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 6
                            color: kindButton.hovered ? Theme.bgControlHover : "transparent"
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.fill: parent; anchors.leftMargin: 8; anchors.rightMargin: 4
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            // A label of one glyph is not elided: it is cut at
                            // the button's edge, not drawn over the grip.
                            clip: true
                            text: modelData.label
                            color: Theme.text
                            font.pixelSize: Theme.fontPx
                            font.bold: true
                        }
                    }
                    Item {
                        id: grip
                        objectName: "filter-grip" + column.position
                        anchors.right: parent.right; anchors.rightMargin: 4
                        y: 4; width: 20; height: parent.height - 8
                        Icon {
                            anchors.centerIn: parent
                            path: "icons/move-horizontal.svg"; size: 12
                            color: gripArea.containsMouse || gripArea.drag.active ? Theme.textMuted : Theme.textFaint
                        }
                        MouseArea {
                            id: gripArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                            drag.target: preview
                            drag.threshold: 4
                            onPressed: (mouse) => {
                                if (view.carries(mouse)) return
                                const at = mapToItem(view, mouse.x, mouse.y)
                                preview.x = at.x - preview.width / 2
                                preview.y = at.y - preview.height / 2
                            }
                            onReleased: if (preview.Drag.active) preview.Drag.drop()
                        }
                    }
                    // What a dragged grip carries: the kind's label, under the pointer.
                    Rectangle {
                        id: preview
                        objectName: "filter-drag-preview" + column.position
                        readonly property int position: column.position
                        parent: view
                        z: 10
                        visible: Drag.active
                        width: previewText.implicitWidth + 16; height: previewText.implicitHeight + 8
                        radius: 6
                        color: Theme.bgControl
                        Drag.active: gripArea.drag.active
                        Drag.keys: ["zyv/filter-column"]
                        Drag.hotSpot.x: width / 2
                        Drag.hotSpot.y: height / 2
                        Text {
                            id: previewText
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: modelData.label
                            color: Theme.text
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
                }
                Rectangle {
                    id: all
                    objectName: "filter-all" + column.position
                    anchors.top: head.bottom
                    width: parent.width; height: 26 * Theme.textScale
                    color: allArea.containsMouse ? Theme.bgControlHover
                           : modelData.allSelected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                           : "transparent"
                    Text {
                        textFormat: Text.PlainText
                        x: 8; width: Math.max(0, parent.width - 24 - allCount.width); height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: I18n.t("filter-all"); color: Theme.text
                        font.pixelSize: Theme.fontPx
                    }
                    Text {
                        id: allCount
                        textFormat: Text.PlainText
                        anchors.right: parent.right; anchors.rightMargin: 8; height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.count; color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    MouseArea {
                        id: allArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onPressed: (mouse) => {
                            if (!view.carries(mouse)) view.panel.pressAll(column.position)
                        }
                    }
                }
                ListView {
                    id: list
                    objectName: "filter-values" + column.position
                    anchors.top: all.bottom
                    anchors.bottom: footer.top
                    width: parent.width
                    clip: true
                    model: modelData.model
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar { objectName: "filter-scrollbar" + column.position }
                    // A row the keys moved the cursor to comes into view.
                    Connections {
                        target: view.panel
                        function onCursor_shown() {
                            if (view.panel.activeColumn === column.position && view.panel.cursor >= 0)
                                list.positionViewAtIndex(view.panel.cursor, ListView.Contain)
                        }
                    }
                    delegate: Rectangle {
                        property string value: model.value
                        objectName: "filter-value-" + column.position + "-" + index
                        width: list.width; height: 26 * Theme.textScale
                        color: valueArea.containsMouse ? Theme.bgControlHover
                               : model.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                               : "transparent"
                        border.width: view.panel.activeColumn === column.position && view.panel.cursor === index ? 1 : 0
                        border.color: Theme.accent
                        // The label takes what the count leaves, cut at its
                        // end: cut in the middle, "Amber Ember" and "Amber
                        // Brook" read "Am…er" and "Am…ok", with nothing to
                        // tell whose albums they are.
                        Text {
                            id: valueLabel
                            objectName: "label"
                            textFormat: Text.PlainText
                            x: 8; width: Math.max(0, parent.width - 24 - valueCount.width); height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: model.label; color: Theme.text
                            font.pixelSize: Theme.fontPx
                        }
                        // Values may share both their ends ("Amber Amber",
                        // "Amber Ember"): a cut one shows whole on its tip.
                        Tooltip { objectName: "value-tip"; tipId: ""; text: valueLabel.truncated ? model.label : "" }
                        Text {
                            id: valueCount
                            textFormat: Text.PlainText
                            anchors.right: parent.right; anchors.rightMargin: 8; height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: model.count; color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        MouseArea {
                            id: valueArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onPressed: (mouse) => {
                                if (view.carries(mouse)) return
                                view.forceActiveFocus()
                                view.panel.pressValue(column.position, index)
                            }
                        }
                    }
                }
                Rectangle {
                    id: footer
                    objectName: "filter-footer" + column.position
                    anchors.bottom: parent.bottom
                    width: parent.width
                    // The top border stands above the 4 px padding, not inside it.
                    height: visible ? footerBorder.height + 4 + footerText.implicitHeight + 4 : 0
                    visible: modelData.hidden.length > 0
                    color: "transparent"
                    Rectangle { id: footerBorder; width: parent.width; height: 1; color: Theme.border }
                    Text {
                        id: footerText
                        textFormat: Text.PlainText
                        x: 8; y: footerBorder.height + 4
                        width: Math.max(0, parent.width - 16)
                        text: modelData.hidden
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                        elide: Text.ElideRight
                    }
                }
            }
        }
        // The add strip: the compact add button in a cell as tall as the
        // headers, the rest of the strip empty.
        Item {
            id: addStrip
            width: 32; height: columnsRow.height
            Rectangle { width: 1; height: parent.height; color: Theme.border }
            Item {
                width: parent.width; height: 30
                IconButton {
                    id: addCompact
                    objectName: "filter-add"
                    anchors.centerIn: parent
                    icon: "icons/plus.svg"
                    onActivated: view.openAddMenu(addCompact)
                    Tooltip { text: I18n.t("filter-add-column-tooltip"); tipId: "filter-add" }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            }
        }
    }

    function openAddMenu(button) {
        menu.model = view.panel.addMenu()
        const at = button.mapToItem(view, 0, button.height + 4)
        menu.x = Math.max(0, Math.min(at.x, view.width - 160))
        menu.y = at.y
        menu.open()
    }

    Column {
        objectName: "filter-empty"
        visible: view.panel.columns.length === 0
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 24)
        spacing: 12
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, view.width - 24)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: I18n.t("filter-empty"); color: Theme.textFaint; font.pixelSize: Theme.fontPx
        }
        SmallButton {
            id: addLabelled
            anchors.horizontalCenter: parent.horizontalCenter
            label: I18n.t("filter-add-column")
            icon: "icons/plus.svg"
            objectName: "filter-add-labelled"
            onActivated: view.openAddMenu(addLabelled)
        }
    }

    PopupMenu {
        id: menu
        objectName: "filter-menu"
    }

    // Any press on the panel ends the phrase, whatever row, header or gap
    // it lands on: this layer over them all only notes it and lets it
    // through to what lies below.
    MouseArea {
        objectName: "filter-press"
        anchors.fill: parent
        z: 100
        acceptedButtons: Qt.AllButtons
        onPressed: (mouse) => {
            if (view.panel) view.panel.pressPanel()
            mouse.accepted = false
        }
    }

    TypeAheadBadge {
        typed: view.panel.badge
        shown: view.panel.badge.length > 0
    }
}
