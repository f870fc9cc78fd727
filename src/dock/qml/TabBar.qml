import QtQuick
import Zyv.Kit
import Zyv.Dock

// A bar of tabs that scrolls sideways when they do not fit: prefix, the
// tabs with the empty-space element last, the overflow button when asked
// for, suffix, and the bottom border line of the plain look.
Rectangle {
    id: bar
    property int look: 1
    property int size: 3
    property bool menu: false
    property alias prefix: prefixSlot.data
    property alias suffix: suffixSlot.data
    property alias tabs: tabRow.data
    property alias emptySpace: emptySlot.data
    property alias tabsView: tabsView
    readonly property var metrics: DockStyle.tabBarLook(look, size)

    color: look === 1 ? Theme.bgHeader : (look === 4 ? Theme.bgControl : Theme.bgRoot)

    Rectangle {
        objectName: "border-b"
        visible: bar.metrics.borderLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.border
    }

    Row {
        id: layoutRow
        anchors.fill: parent
        anchors.margins: bar.metrics.padding
        spacing: bar.metrics.gap

        Row {
            id: prefixSlot
            height: parent.height
        }
        Flickable {
            id: tabsView
            objectName: "tabs"
            width: Math.max(0, layoutRow.width - prefixSlot.width - suffixSlot.width
                            - (bar.menu ? more.width : 0) - 3 * layoutRow.spacing)
            height: parent.height
            clip: true
            contentWidth: tabRow.width + emptySlot.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            interactive: false
            Row {
                id: tabRow
                height: tabsView.height
                spacing: bar.metrics.gap
            }
            Item {
                id: emptySlot
                x: tabRow.width
                height: tabsView.height
                width: Math.max(4 * DockStyle.rem, tabsView.width - tabRow.width)
            }
            // Brings the span [left, left + size) of the row into view.
            function ensureVisible(left, size) {
                if (left < contentX) contentX = left
                else if (left + size > contentX + width)
                    contentX = Math.min(left + size - width, Math.max(0, contentWidth - width))
            }
        }
        // Made only for a bar that asks for its overflow button.
        Loader {
            id: more
            active: bar.menu
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: IconButton {
                objectName: "more"
                icon: "icons/chevron-down.svg"
            }
        }
        Row {
            id: suffixSlot
            height: parent.height
        }
    }
}
