import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// While files from outside, or tracks from a track list, are dragged over the
// window: two targets, play now and add to the queue. Over a panel that takes
// the drop itself the targets dim and the drop is handed to that panel (the
// overlay holds the drag from where it entered, so nothing below sees it).
DropArea {
    id: drop
    property var workspace
    // The items whose own drop areas take what the overlay lets through.
    property Item underneath
    property real startX: 0
    property real startY: 0
    property int shown: 0  // the workspace's DragShown: 0 none, 1 pending, 2 shown
    property bool passThrough: false

    objectName: "workspace-drop-area"
    keys: ["text/uri-list", TrackCells.dragMime]

    function carriesTracks(drag) {
        return drag.formats.indexOf(TrackCells.dragMime) >= 0
    }
    function follow(drag) {
        shown = workspace.dragProgress(true, drag.hasUrls, carriesTracks(drag), drag.x, drag.y,
                                       startX, startY)
        // The dock reads points in its own frame, below the menubar.
        var at = underneath ? underneath.mapFromItem(drop, drag.x, drag.y) : Qt.point(drag.x, drag.y)
        passThrough = shown === 2 && workspace.acceptsDragAt(at.x, at.y)
    }
    // The topmost shown drop area under the point that keys on one of the
    // drag's formats; children before their parent, later siblings first.
    function dropAreaAt(item, x, y, formats) {
        for (var i = item.children.length - 1; i >= 0; --i) {
            var child = item.children[i]
            if (!child.visible || !child.enabled)
                continue
            // What a clipping item (a scrolled list) hides takes no drop.
            if (child.clip) {
                var c = child.mapFromItem(drop, x, y)
                if (c.x < 0 || c.y < 0 || c.x >= child.width || c.y >= child.height)
                    continue
            }
            var found = dropAreaAt(child, x, y, formats)
            if (found)
                return found
        }
        if (item === drop || item.keys === undefined || typeof item.dropped !== "function")
            return null
        var p = item.mapFromItem(drop, x, y)
        if (p.x < 0 || p.y < 0 || p.x >= item.width || p.y >= item.height)
            return null
        if (item.keys.length === 0)
            return item
        for (var k = 0; k < item.keys.length; ++k)
            if (formats.indexOf(item.keys[k]) >= 0)
                return item
        return null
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
        // A track drag measures from the press it began with: a row starts
        // its drag some pixels past it, and the drag enters here later still.
        // Anything else (files from outside) from where it entered.
        const press = carriesTracks(drag) && !drag.hasUrls ? PressClicks.heldLeftPress() : undefined
        const start = press ? drop.mapFromGlobal(press.x, press.y) : Qt.point(drag.x, drag.y)
        startX = start.x
        startY = start.y
        follow(drag)
        drag.accept(Qt.CopyAction)
    }
    onPositionChanged: (drag) => follow(drag)
    onExited: {
        shown = workspace.dragProgress(false, false, false, 0, 0, 0, 0)
        passThrough = false
    }
    onDropped: (event) => {
        // Before the overlay showed (a track drag that barely moved), or over
        // a panel that takes drops: the panel under the pointer gets it.
        var handOn = shown !== 2 || passThrough
        var target = handOn ? -1 : targetAt(event.x, event.y)
        shown = workspace.dragProgress(false, false, false, 0, 0, 0, 0)
        passThrough = false
        if (handOn) {
            var below = underneath ? dropAreaAt(underneath, event.x, event.y, event.formats) : null
            if (below)
                below.dropped(event)
            else
                event.accepted = false
            return
        }
        if (target < 0) {
            event.accepted = false
            return
        }
        if (event.hasUrls)
            workspace.dropUrls(target, event.urls)
        else
            workspace.dropTracks(target, event.getDataAsString(TrackCells.dragMime))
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
                        // Lit only with the pointer on the target itself:
                        // only a drop there reaches it.
                        readonly property bool over: drop.containsDrag && !drop.passThrough
                                                     && drop.targetAt(drop.drag.x, drop.drag.y) === index
                        objectName: modelData.id
                        width: (row.width - 12) / 2
                        height: row.height
                        radius: 6
                        border.width: 2
                        border.color: drop.passThrough
                                      ? Qt.rgba(Theme.borderLight.r, Theme.borderLight.g, Theme.borderLight.b, Theme.borderLight.a / 3)
                                      : over ? Theme.accent : Theme.borderLight
                        // The menus' own opaque ground: what lies under a
                        // live target does not show through it.
                        color: drop.passThrough ? Qt.rgba(Theme.bgMenuRaw.r, Theme.bgMenuRaw.g, Theme.bgMenuRaw.b, 0.4)
                                                : Theme.bgMenuRaw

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
                                textFormat: Text.PlainText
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
