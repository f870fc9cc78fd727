import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// Draws a menu built in C++: one row per entry, named by its id; a
// separator is a 1 px line; a submenu opens beside its row. Choosing an
// entry runs it and closes the whole menu.
Popup {
    id: menu
    property MenuModel model
    objectName: "popup-menu"
    padding: 4
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    signal dismissed()
    onClosed: dismissed()

    background: Rectangle {
        color: Theme.bgMenu
        border.color: Theme.border
        border.width: 1
        radius: 6
    }

    Connections {
        target: menu.model
        function onTriggered() { menu.close() }
    }

    contentItem: ColumnLayout {
        id: rows
        spacing: 0
        Repeater {
            model: menu.model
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
                objectName: kind === "separator" ? "" : entryId
                Layout.fillWidth: true
                Layout.minimumWidth: 180
                implicitWidth: labelRow.implicitWidth + 40
                implicitHeight: kind === "separator" ? 9 : 28
                opacity: enabled ? 1 : 0.5

                Rectangle {
                    visible: row.kind === "separator"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: Theme.border
                }
                Rectangle {
                    visible: row.kind !== "separator"
                    anchors.fill: parent
                    radius: 4
                    color: hover.containsMouse && row.enabled ? Theme.bgMenuHover : "transparent"
                }
                Row {
                    id: labelRow
                    visible: row.kind !== "separator"
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    spacing: row.check > 0 && row.icon.length === 0 ? Theme.fontPx * 0.25 : 8
                    // Choices without an icon keep the check's room even when
                    // clear, so the labels of one submenu line up.
                    Item {
                        visible: row.check > 0 && row.icon.length === 0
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
                        anchors.verticalCenter: parent.verticalCenter
                        path: row.icon
                        size: 14
                        color: Theme.textSecondary
                        visible: row.icon.length > 0
                    }
                    Text {
                        objectName: "label"
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.label
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.875
                    }
                    Icon {
                        objectName: "check"
                        visible: row.check === 2 && row.icon.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        path: "icons/check.svg"
                        size: 14
                        color: Theme.text
                    }
                }
                Icon {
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
                    enabled: row.kind !== "separator"
                    hoverEnabled: true
                    onEntered: if (row.kind === "submenu" && row.enabled) inner.open()
                    onClicked: {
                        if (!row.enabled) return
                        if (row.kind === "submenu") inner.open()
                        else menu.model.activate(row.index)
                    }
                }
                Tooltip {
                    text: row.tooltip
                    tipId: ""
                }
                // By file name: a component cannot hold itself inline.
                Loader {
                    id: innerLoader
                    active: row.kind === "submenu"
                    Component.onCompleted: if (active) setSource(Qt.resolvedUrl("PopupMenu.qml"),
                                                                 {model: row.submenu, x: row.width, y: -4})
                }
                readonly property var inner: innerLoader.item ? innerLoader.item : { open: function () {} }
            }
        }
    }
}
