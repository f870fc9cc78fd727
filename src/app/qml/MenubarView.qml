import QtQuick
import Zyv.Kit
import Zyv.PanelApi
import Zyv.App
import Zyv.Panels

// The menubar: the mini toggle, six titles (or one menu button when the
// window is narrow), the spacer that moves the window, and the status side
// with the library status, scan buttons and the sleep chip. The controller
// decides; this draws and forwards.
Rectangle {
    id: bar
    required property var controller
    readonly property var status: controller.status
    property var titleItems: titleStrip
    property alias menuButton: menuButton

    // Floating over the dock (a hidden bar revealed) its ground is solid:
    // see-through, the rows under it would mix with its titles.
    property bool floating: false

    objectName: "menubar-bar"
    height: 30
    color: floating ? Kit.withAlpha(Theme.bgMenubar, 1) : Theme.bgMenubar

    // What shows only at times (the mini toggle, the compact form's menu
    // button, the status side's pill and buttons) is made the first time it
    // shows, then kept: a window opens with most of it hidden.
    component WhenShown: Loader {
        active: false
        onVisibleChanged: if (visible) active = true
        Component.onCompleted: if (visible) active = true
    }

    function measure() {
        const p = bar.mapToItem(null, 0, 0)
        // The content's natural end: the left part, the status side with its
        // label at its least width.
        const end = leftRow.implicitWidth + statusRow.leastWidth
        controller.measured(p.x, bar.width, p.x + end)
    }
    onWidthChanged: Qt.callLater(measure)
    Component.onCompleted: Qt.callLater(measure)

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }

    Row {
        id: leftRow
        height: parent.height
        onImplicitWidthChanged: Qt.callLater(bar.measure)

        WhenShown {
            visible: bar.status.miniShown
            height: parent.height
            sourceComponent: Rectangle {
                objectName: "mini-toggle"
                width: 38
                height: leftRow.height
                color: miniMouse.containsMouse ? Theme.bgMenuHover : "transparent"
                Icon {
                    anchors.centerIn: parent
                    path: bar.status.miniIcon
                    size: 14
                    color: Theme.textMuted
                }
                MouseArea {
                    id: miniMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: bar.controller.toggleMini()
                }
                Tooltip {
                    text: bar.status.miniTip
                    tipId: ""
                }
            }
        }
        MenubarTitles {
            id: titleStrip
            objectName: "menu-titles"
            height: leftRow.height
            titles: bar.controller.compact ? [] : bar.controller.titles
            onPressed: (index) => bar.controller.titlePressed(index)
        }
        WhenShown {
            id: menuButton
            visible: bar.controller.compact
            height: parent.height
            sourceComponent: Rectangle {
                objectName: "menu-button"
                width: 38
                height: leftRow.height
                color: bar.controller.rootListOpen ? Theme.bgControlActive
                                                   : buttonMouse.containsMouse ? Theme.bgMenuHover : "transparent"
                Icon {
                    anchors.centerIn: parent
                    path: "icons/menu.svg"
                    size: 14
                    color: Theme.textMuted
                }
                MouseArea {
                    id: buttonMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: bar.controller.menuButtonPressed()
                }
            }
        }
    }

    // The spacer: a press moves the window, as on a title bar.
    MouseArea {
        objectName: "menubar-spacer"
        anchors.left: leftRow.right
        anchors.right: statusRow.left
        height: parent.height
        onPressed: bar.controller.startWindowMove()
    }

    Row {
        id: statusRow
        objectName: "menubar-status"
        readonly property real leastWidth: 24 + (updateChip.visible ? updateChip.width + spacing : 0)
            + (label.visible ? 64 + spacing : 0)
            + (pill.visible ? pill.width + spacing : 0) + (rescanButton.visible ? 24 + spacing : 0)
            + (stopButton.visible ? 24 + spacing : 0)
            + (tasksChip.visible ? tasksChip.width + spacing : 0) + (sleepChip.visible ? 24 : 0)
        anchors.right: parent.right
        anchors.rightMargin: 12
        height: parent.height
        spacing: 8
        width: Math.min(implicitWidth, Math.max(0, bar.width - leftRow.width - 12))
        layoutDirection: Qt.LeftToRight

        WhenShown {
            id: updateChip
            visible: (bar.status.updateVersion || "").length > 0
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Rectangle {
                objectName: "update-chip"
                width: updateRow.implicitWidth + 16
                height: updateRow.implicitHeight + 4
                radius: height / 2
                color: updateMouse.containsMouse ? Theme.accentHover : Theme.accent
                MouseArea {
                    id: updateMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: bar.controller.openAbout()
                }
                Row {
                    id: updateRow
                    anchors.centerIn: parent
                    spacing: 4
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: bar.status.updateText || ""
                        color: Theme.textOnAccent
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        path: "icons/close.svg"
                        size: 10
                        color: Theme.textOnAccent
                        // Above the chip's own area: a press here puts the
                        // version aside and does not open the about window.
                        MouseArea {
                            objectName: "update-chip-dismiss"
                            anchors.fill: parent
                            onPressed: bar.controller.dismissUpdate()
                        }
                    }
                }
                Tooltip {
                    text: bar.status.updateTip || ""
                    tipId: "update-chip"
                }
            }
        }
        Text {
            id: label
            objectName: "library-status"
            textFormat: Text.PlainText
            readonly property string selection: ""
            visible: text.length > 0
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(64, Math.min(480, implicitWidth,
                                         bar.width - leftRow.width - statusRow.leastWidth + 64))
            elide: Text.ElideRight
            text: bar.status.summary
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * (bar.status.scanning ? 0.75 : 0.8125)

            PanelHoverCard {
                objectName: "library-status-card"
                enabled: bar.status.activity.length === 0
                make: (owner) => bar.controller.statusCard(owner)
            }
        }
        WhenShown {
            id: pill
            visible: bar.status.activity.length > 0
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Rectangle {
                width: pillText.implicitWidth + 16
                height: pillText.implicitHeight + 4
                radius: height / 2
                color: Theme.accent
                Text {
                    id: pillText
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: bar.status.activity
                    color: Theme.textOnAccent
                    font.pixelSize: Theme.fontPx * 0.75
                }
            }
        }
        WhenShown {
            id: rescanButton
            visible: bar.status.showRescan
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Rectangle {
                objectName: "menubar-rescan"
                width: 24
                height: 24
                radius: 6
                color: rescanMouse.containsMouse ? Theme.bgControl : "transparent"
                Icon {
                    anchors.centerIn: parent
                    path: "icons/refresh-cw.svg"
                    size: 12
                    color: Theme.textMuted
                }
                MouseArea {
                    id: rescanMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: bar.controller.rescan()
                }
                Tooltip {
                    text: bar.status.rescanTip
                    tipId: ""
                }
            }
        }
        WhenShown {
            id: stopButton
            visible: bar.status.showStop
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Rectangle {
                objectName: "menubar-stop-scan"
                width: 24
                height: 24
                radius: 6
                color: stopMouse.containsMouse ? Theme.bgControl : "transparent"
                Icon {
                    anchors.centerIn: parent
                    path: "icons/close.svg"
                    size: 12
                    color: Theme.textMuted
                }
                MouseArea {
                    id: stopMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: bar.controller.stopScan()
                }
                Tooltip {
                    text: bar.status.stopTip
                    tipId: ""
                }
            }
        }
        WhenShown {
            id: tasksChip
            visible: bar.status.tasksShown === true
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Rectangle {
                objectName: "tasks"
                readonly property bool hasText: tasksText.text.length > 0
                width: hasText ? tasksRow.implicitWidth + 16 : 12 + 12
                height: hasText ? Math.max(24, tasksRow.implicitHeight + 4) : 24
                radius: 6
                color: hasText || tasksMouse.containsMouse ? Theme.bgControl : "transparent"
                Row {
                    id: tasksRow
                    anchors.centerIn: parent
                    spacing: 4
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        path: bar.status.tasksIcon || "icons/list-checks.svg"
                        size: 12
                        color: Theme.textMuted
                    }
                    Text {
                        id: tasksText
                        objectName: "tasks-chip-text"
                        textFormat: Text.PlainText
                        visible: text.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: bar.status.tasksText || ""
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
                MouseArea {
                    id: tasksMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: bar.controller.openTasks()
                }
                Tooltip {
                    text: bar.status.tasksTip || ""
                    tipId: ""
                }
            }
        }
        WhenShown {
            id: sleepChip
            visible: bar.status.sleepShown
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Rectangle {
                id: chip
                objectName: "sleep-timer"
                width: 24
                height: 24
                radius: 6
                color: sleepMouse.containsMouse ? Theme.bgControl : "transparent"
                Icon {
                    anchors.centerIn: parent
                    path: "icons/moon.svg"
                    size: 12
                    color: bar.status.sleepActive ? Theme.accent : Theme.textMuted
                }
                MouseArea {
                    id: sleepMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    // At the pointer; the menu keeps itself inside the window.
                    onPressed: (mouse) => {
                        const popup = sleepPopup
                        popup.model = bar.controller.sleepMenu()
                        popup.x = mouse.x
                        popup.y = mouse.y
                        popup.open()
                    }
                }
                Tooltip {
                    text: bar.status.sleepTip
                    tipId: ""
                }
                PopupMenuSlot {
                    id: sleepPopup
                    objectName: "sleep-menu"
                    kept: true
                }
            }
        }
    }
    // A right press on the status side: which buttons it shows.
    MouseArea {
        anchors.fill: statusRow
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => {
            const popup = buttonsPopup
            popup.model = bar.controller.buttonsMenu()
            popup.x = mouse.x
            popup.y = mouse.y
            popup.open()
        }
        PopupMenuSlot {
            id: buttonsPopup
            objectName: "menubar-buttons-menu"
            kept: true
        }
    }
}
