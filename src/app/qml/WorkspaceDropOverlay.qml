import QtQuick
import Zyv.Kit

// While files are dragged over the window: two targets, play now and add to
// the queue. Over a panel that takes the drop itself the targets dim and the
// drop is left to that panel.
DropArea {
    id: drop
    property var workspace
    property real startX: 0
    property real startY: 0
    property int shown: 0  // the workspace's DragShown: 0 none, 1 pending, 2 shown
    property bool passThrough: false

    objectName: "workspace-drop-area"
    keys: ["text/uri-list"]

    function follow(drag) {
        shown = workspace.dragProgress(true, drag.hasUrls, false, drag.x, drag.y, startX, startY)
        passThrough = shown === 2 && workspace.acceptsDragAt(drag.x, drag.y)
    }
    function targetAt(x, y) {
        var targets = overlay.item ? overlay.item.targets : null
        for (var i = 0; targets && i < targets.count; ++i) {
            var t = targets.itemAt(i)
            var p = t.mapFromItem(drop, x, y)
            if (p.x >= 0 && p.y >= 0 && p.x < t.width && p.y < t.height)
                return i
        }
        return -1
    }

    onEntered: (drag) => {
        startX = drag.x
        startY = drag.y
        follow(drag)
        drag.accept(Qt.CopyAction)
    }
    onPositionChanged: (drag) => follow(drag)
    onExited: {
        shown = workspace.dragProgress(false, false, false, 0, 0, 0, 0)
        passThrough = false
    }
    onDropped: (event) => {
        var target = passThrough ? -1 : targetAt(event.x, event.y)
        shown = workspace.dragProgress(false, false, false, 0, 0, 0, 0)
        passThrough = false
        if (target < 0) {
            event.accepted = false
            return
        }
        workspace.dropUrls(target, event.urls)
        event.accept(Qt.CopyAction)
    }

    // Made the first time a drag shows it (then kept): most windows never
    // see one.
    Loader {
        id: overlay
        anchors.fill: parent
        active: false
        readonly property bool wanted: drop.shown === 2
        onWantedChanged: if (wanted) active = true
        sourceComponent: Rectangle {
            objectName: "drop-overlay"
            property alias targets: targets
            visible: drop.shown === 2
            color: "#33000000"

            Row {
                id: row
                x: 12
                width: parent.width - 24
                height: 96 * Theme.textScale
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                Repeater {
                    id: targets
                    model: [{id: "workspace-drop-play-now", icon: "icons/play.svg"},
                            {id: "workspace-drop-add-queue", icon: "icons/list-music.svg"}]
                    delegate: Rectangle {
                        required property var modelData
                        required property int index
                        readonly property bool over: drop.containsDrag && !drop.passThrough
                                                     && drop.drag.x - row.x >= x
                                                     && drop.drag.x - row.x < x + width
                        objectName: modelData.id
                        width: (row.width - 12) / 2
                        height: row.height
                        radius: 6
                        border.width: 2
                        border.color: drop.passThrough
                                      ? Qt.rgba(Theme.borderLight.r, Theme.borderLight.g, Theme.borderLight.b, Theme.borderLight.a / 3)
                                      : over ? Theme.accent : Theme.borderLight
                        color: drop.passThrough ? Qt.rgba(Theme.bgMenu.r, Theme.bgMenu.g, Theme.bgMenu.b, 0.4)
                                                : Theme.bgMenu

                        Column {
                            anchors.centerIn: parent
                            spacing: 8
                            Icon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                path: modelData.icon
                                size: 24 * Theme.textScale
                                color: Theme.text
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: I18n.t(modelData.id)
                                color: Theme.text
                                font.pixelSize: Theme.fontPx * 1.125
                            }
                        }
                    }
                }
            }
        }
    }
}
