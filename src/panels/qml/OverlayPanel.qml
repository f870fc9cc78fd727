import QtQuick
import Zyv.Kit
import Zyv.Panels

// The overlay: the base child filling the area and, while shown, the fade
// layer: the base dimmed and the overlay child in a framed box 12 px in.
// A press gives the panel the focus; Tab inside it toggles the overlay.
Rectangle {
    id: view
    property var panel
    // Containers inside containers step their corner buttons down one row
    // per level, so each level's buttons stay apart.
    readonly property int nest: panel ? panel.nestLevel : 0
    objectName: "overlay-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true
    activeFocusOnTab: false

    readonly property real shown: panel ? panel.shown : 0

    // In design mode the corner buttons keep a band of their own above the
    // children, so they never cover the top of one (a table's header, a
    // title). A short strip keeps its height for its children instead, and
    // the buttons lie over them there.
    readonly property real band: !!panel && panel.showControls && height >= 160 ? 30 : 0
    // Below a host's band a container's buttons need no step of their own;
    // over a host without one they step down a row per level.
    readonly property int step: band > 0 ? 0 : nest

    Connections {
        target: view.Theme
        function onChanged() { if (view.panel) view.panel.refreshFlags() }
    }
    FrameAnimation {
        running: !!view.panel && view.panel.animating
        onTriggered: view.panel.tick()
    }
    Keys.onPressed: (event) => {
        if (view.panel && view.panel.keyPressed(event.key, event.modifiers)) event.accepted = true
    }
    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        onPressedChanged: if (pressed && !view.activeFocus && !view.isAncestorOfFocus())
                              view.forceActiveFocus(Qt.MouseFocusReason)
    }
    function isAncestorOfFocus() {
        const focused = view.Window.activeFocusItem
        for (let p = focused; p; p = p.parent)
            if (p === view) return true
        return false
    }

    // The corner buttons come first among the children, so Tab reads them
    // left to right before the content they are drawn over.
    ContainerCorner {
        objectName: "composite-parent"
        z: 1
        visible: !!view.panel && view.panel.showControls && !view.panel.covered
        x: 4
        y: 4 + 26 * view.step
        icon: "icons/layout-dashboard.svg"
        tip: I18n.t("overlay-title")
        onActivated: {
            const p = mapToItem(null, 0, height)
            view.panel.openMenu("host", -1, p.x, p.y)
        }
    }
    Row {
        z: 1
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        anchors.topMargin: 4 + 26 * view.step
        spacing: 4
        visible: !!view.panel && view.panel.showControls && !view.panel.covered
        ContainerCorner {
            objectName: "overlay-toggle"
            icon: "icons/layers-2.svg"
            tip: I18n.t("overlay-toggle")
            onActivated: view.panel.toggle()
        }
        ContainerCorner {
            objectName: "overlay-slot-" + (view.panel ? view.panel.menuSlot : -1)
            visible: !!view.panel && view.panel.menuSlot >= 0
            icon: "icons/menu.svg"
            onActivated: {
                const p = mapToItem(null, 0, height)
                view.panel.openMenu("child", view.panel.menuSlot, p.x, p.y)
            }
        }
    }

    Item {
        objectName: "overlay-base"
        anchors.fill: parent
        anchors.topMargin: view.band
        clip: true
        CompositeChild {
            id: baseChild
            objectName: "overlay-child-0"
            anchors.fill: parent
            container: view.panel ? view.panel : null
            slot: 0
        }
        EmptySlot {
            anchors.fill: parent
            visible: !baseChild.filled
            panel: view.panel
            buttonId: "overlay-add-0"
            design: !!view.panel && view.panel.showControls && !view.panel.covered
            onAddRequested: (x, y) => view.panel.openMenu("add", 0, x, y)
            onMenuRequested: (x, y) => view.panel.openMenu("host", -1, x, y)
        }
    }

    Item {
        objectName: "overlay-fade"
        anchors.fill: parent
        anchors.topMargin: view.band
        visible: view.shown > 0.001
        opacity: view.shown
        Rectangle {
            objectName: "overlay-dim"
            anchors.fill: parent
            color: Qt.rgba(view.Theme.bgRootRaw.r, view.Theme.bgRootRaw.g, view.Theme.bgRootRaw.b,
                           view.panel ? view.panel.dimAlpha : 0)
        }
        // The box clips its child, so its shadow lies beside it, under it.
        Item {
            anchors.fill: parent
            anchors.margins: 12
            KitShadow {
                objectName: "overlay-shadow"
                radius: 6
            }
        }
        Rectangle {
            objectName: "overlay-box"
            anchors.fill: parent
            anchors.margins: 12
            radius: 6
            clip: true
            border.width: 1
            border.color: Theme.border
            color: overChild.filled ? "transparent" : Theme.bgRoot
            CompositeChild {
                id: overChild
                objectName: "overlay-child-1"
                anchors.fill: parent
                anchors.margins: 1
                container: view.panel ? view.panel : null
                slot: 1
            }
            EmptySlot {
                anchors.fill: parent
                visible: !overChild.filled
                panel: view.panel
                buttonId: "overlay-add-1"
                design: !!view.panel && view.panel.showControls && !view.panel.covered
                onAddRequested: (x, y) => view.panel.openMenu("add", 1, x, y)
                onMenuRequested: (x, y) => view.panel.openMenu("host", -1, x, y)
            }
        }
    }

    ContainerMenu {
        menus: view.panel ? view.panel.menus : null
        view: view
    }
}
