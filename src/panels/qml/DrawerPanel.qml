import QtQuick
import Zyv.Kit
import Zyv.Panels

// The drawer: the main layer (its child or placeholder, dimmed behind the
// open drawer) and, when the drawer slot holds a panel, the drawer layer
// against its edge: the 18 px handle facing the main panel and the body,
// growing from the handle to the revealed length. Edges: 0 top, 1 bottom,
// 2 left, 3 right.
Rectangle {
    id: view
    property var panel
    // Containers inside containers step their corner buttons down one row
    // per level, so each level's buttons stay apart.
    readonly property int nest: panel ? panel.nestLevel : 0
    objectName: "drawer-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    readonly property int edge: panel ? panel.edge : 1
    readonly property bool across: edge === 0 || edge === 1
    readonly property bool hasDrawer: !!panel && panel.hasDrawer
    readonly property real thickness: panel ? panel.thickness : 0
    readonly property real handleSize: panel ? panel.handleSize : 0

    // In design mode the corner buttons keep a band of their own above the
    // children, so they never cover the top of one (a table's header, a
    // title). A short strip keeps its height for its children instead, and
    // the buttons lie over them there.
    readonly property real band: !!panel && panel.showControls && height >= 160 ? 30 : 0
    // Below a host's band a container's buttons need no step of their own;
    // over a host without one they step down a row per level.
    readonly property int step: band > 0 ? 0 : nest

    // The area the main panel and the drawer share, below the band.
    function recordSize() {
        if (!panel) return
        const p = area.mapToItem(null, 0, 0)
        panel.recordSize(p.x, p.y, area.width, area.height)
    }
    onWidthChanged: recordSize()
    onHeightChanged: recordSize()
    onBandChanged: recordSize()
    Component.onCompleted: recordSize()

    Connections {
        target: view.Theme
        function onChanged() { if (view.panel) view.panel.refreshFlags() }
    }
    FrameAnimation {
        running: !!view.panel && view.panel.animating
        onTriggered: view.panel.tick()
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
        tip: I18n.t("drawer-title")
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
            objectName: "drawer-add"
            visible: !view.hasDrawer
            icon: "icons/panel-bottom.svg"
            tip: I18n.t("drawer-add-tooltip")
            onActivated: {
                const p = mapToItem(null, 0, height)
                view.panel.openMenu("add", 1, p.x, p.y)
            }
        }
        ContainerCorner {
            objectName: "drawer-slot-" + (view.panel ? view.panel.menuSlot : 0)
            visible: view.hasDrawer
            icon: "icons/menu.svg"
            onActivated: {
                const p = mapToItem(null, 0, height)
                view.panel.openMenu("child", view.panel.menuSlot, p.x, p.y)
            }
        }
    }

    Item {
        id: area
        objectName: "drawer-area"
        anchors.fill: parent
        anchors.topMargin: view.band

        Item {
            id: main
            objectName: "drawer-main"
            anchors.fill: parent
            anchors.topMargin: view.hasDrawer && view.edge === 0 ? 18 : 0
            anchors.bottomMargin: view.hasDrawer && view.edge === 1 ? 18 : 0
            anchors.leftMargin: view.hasDrawer && view.edge === 2 ? 18 : 0
            anchors.rightMargin: view.hasDrawer && view.edge === 3 ? 18 : 0
            clip: true
            CompositeChild {
                id: mainChild
                objectName: "drawer-child-0"
                anchors.fill: parent
                container: view.panel ? view.panel : null
                slot: 0
            }
            EmptySlot {
                anchors.fill: parent
                visible: !mainChild.filled
                panel: view.panel
                buttonId: "drawer-add-main"
                design: !!view.panel && view.panel.showControls && !view.panel.covered
                onAddRequested: (x, y) => view.panel.openMenu("add", 0, x, y)
                onMenuRequested: (x, y) => view.panel.openMenu("host", -1, x, y)
            }
            Rectangle {
                objectName: "drawer-dim"
                anchors.fill: parent
                visible: !!view.panel && view.panel.dimAlpha > 0
                color: Qt.rgba(view.Theme.bgRootRaw.r, view.Theme.bgRootRaw.g, view.Theme.bgRootRaw.b,
                               view.panel ? view.panel.dimAlpha : 0)
            }
        }

        Rectangle {
            id: layer
            objectName: "drawer-layer"
            visible: view.hasDrawer
            color: Theme.bgRoot
            x: view.edge === 3 ? area.width - width : 0
            y: view.edge === 1 ? area.height - height : 0
            width: view.across ? area.width : view.thickness
            height: view.across ? view.thickness : area.height

            // The border on the side facing the main panel, over the
            // translucent handle and the body that lie along that side.
            Rectangle {
                objectName: "drawer-border"
                z: 2
                color: Theme.border
                x: view.edge === 2 ? parent.width - 1 : 0
                y: view.edge === 0 ? parent.height - 1 : 0
                width: view.across ? parent.width : 1
                height: view.across ? 1 : parent.height
            }

            Rectangle {
                id: handle
                objectName: "drawer-handle"
                visible: view.handleSize > 0
                color: Qt.rgba(Theme.bgControl.r, Theme.bgControl.g, Theme.bgControl.b, 160 / 255)
                x: view.edge === 2 ? parent.width - width : 0
                y: view.edge === 0 ? parent.height - height : 0
                width: view.across ? parent.width : 18
                height: view.across ? 18 : parent.height
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Rectangle {
                        objectName: "drawer-grip"
                        anchors.verticalCenter: parent.verticalCenter
                        width: view.across ? 32 : 4
                        height: view.across ? 4 : 32
                        radius: 2
                        color: view.panel && view.panel.pinned ? Theme.accent : Theme.textFaint
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: view.across
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.panel ? view.panel.drawerTitle : ""
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: view.panel.handleEntered()
                    onPressed: view.panel.handlePressed()
                }
            }

            Item {
                objectName: "drawer-body"
                clip: true
                x: view.edge === 3 && handle.visible ? handle.width : 0
                y: view.edge === 1 ? (handle.visible ? handle.height : 0) : 0
                width: view.across ? parent.width : Math.max(0, parent.width - (handle.visible ? 18 : 0))
                height: view.across ? Math.max(0, parent.height - (handle.visible ? 18 : 0)) : parent.height
                CompositeChild {
                    objectName: "drawer-child-1"
                    anchors.fill: parent
                    visible: !!view.panel && view.panel.bodyShown
                    container: view.panel && view.panel.bodyShown ? view.panel : null
                    slot: 1
                }
            }
        }
    }

    // Leaving the drawer layer folds a drawer the handle opened.
    HoverHandler {
        onPointChanged: {
            if (!view.panel || !view.hasDrawer) return
            // The dock may have moved the drawer since its last resize.
            view.recordSize()
            const p = view.mapToItem(null, point.position.x, point.position.y)
            view.panel.pointerMoved(p.x, p.y)
        }
        onHoveredChanged: if (!hovered && view.panel) view.panel.pointerMoved(-1e6, -1e6)
    }

    ContainerMenu {
        menus: view.panel ? view.panel.menus : null
        view: view
    }
}
