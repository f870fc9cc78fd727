import QtQuick
import Zyv.Kit
import Zyv.Panels

// The group: its slots side by side or stacked with 5 px divider strips
// between them; each slot draws its child, or the placeholder when empty.
// In design mode each filled slot carries its menu button, an empty one in
// a group of three or more a remove button, and the group its host badge.
Rectangle {
    id: view
    property var panel
    // Containers inside containers step their corner buttons down one row
    // per level, so each level's buttons stay apart.
    readonly property int nest: panel ? panel.nestLevel : 0
    objectName: "group-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    readonly property bool stacked: panel ? panel.stacked : false
    readonly property int count: panel ? panel.slotCount : 0

    // In design mode the corner buttons keep a band of their own above the
    // children, so they never cover the top of one (a table's header, a
    // title). A short strip keeps its height for its children instead, and
    // the buttons lie over them there.
    readonly property real band: !!panel && panel.showControls && height >= 160 ? 30 : 0
    // Below a host's band a container's buttons need no step of their own;
    // over a host without one they step down a row per level.
    readonly property int step: band > 0 ? 0 : nest
    readonly property real dividerSpace: Math.max(0, count - 1) * 5
    readonly property real length: (stacked ? slots.height : slots.width) - dividerSpace
    // Reads the spans too, so a divider move lays the slots out again.
    readonly property var lengths: panel ? (panel.spans, panel.slotLengths(Math.max(0, length))) : []

    // The slots' bounds, which the dividers' fractions are taken in.
    function recordBounds() {
        if (!panel) return
        const p = slots.mapToItem(null, 0, 0)
        panel.recordBounds(p.x, p.y, slots.width, slots.height)
    }
    onWidthChanged: recordBounds()
    onHeightChanged: recordBounds()
    onBandChanged: recordBounds()
    Component.onCompleted: recordBounds()

    Connections {
        target: view.Theme
        function onChanged() { if (view.panel) view.panel.refreshFlags() }
    }

    ContainerCorner {
        objectName: "composite-parent"
        // First among the children, so Tab reaches it before the buttons
        // to its right; drawn over them all.
        z: 1
        visible: !!view.panel && view.panel.showControls && !view.panel.covered
        x: 4
        y: 4 + 26 * view.step
        icon: "icons/layout-dashboard.svg"
        tip: I18n.t("group-panel-title")
        onActivated: {
            const p = mapToItem(null, 0, height)
            view.panel.openMenu("host", -1, p.x, p.y)
        }
    }

    Grid {
        id: slots
        objectName: "group-slots"
        anchors.fill: parent
        anchors.topMargin: view.band
        // Only the columns are set, the rows follow: setting both, a switch
        // of the split would change one before the other and leave a grid
        // too small for its cells in between.
        columns: view.stacked ? 1 : Math.max(1, view.count * 2 - 1)
        Repeater {
            model: Math.max(0, view.count * 2 - 1)
            delegate: Item {
                id: cell
                required property int index
                readonly property bool isDivider: index % 2 === 1
                readonly property int slotIndex: Math.floor(index / 2)
                readonly property real share: view.lengths.length > slotIndex ? view.lengths[slotIndex] : 0
                width: view.stacked ? slots.width : (isDivider ? 5 : share)
                height: view.stacked ? (isDivider ? 5 : share) : slots.height

                // A divider strip: the seam line, the resize cursor and the drag.
                Rectangle {
                    objectName: cell.isDivider ? "group-divider-" + cell.slotIndex : ""
                    visible: cell.isDivider
                    anchors.centerIn: parent
                    width: view.stacked ? parent.width : view.panel ? view.panel.seamThickness : 1
                    height: view.stacked ? (view.panel ? view.panel.seamThickness : 1) : parent.height
                    color: view.panel && view.panel.seams ? Theme.border : "transparent"
                }
                MouseArea {
                    visible: cell.isDivider
                    enabled: cell.isDivider && !!view.panel && view.panel.resizable
                    anchors.fill: parent
                    cursorShape: view.stacked ? Qt.SplitVCursor : Qt.SplitHCursor
                    // The dock may have moved the group since its last resize.
                    onPressed: {
                        view.recordBounds()
                        view.panel.pressDivider(cell.slotIndex)
                    }
                    onPositionChanged: (mouse) => {
                        const p = mapToItem(null, mouse.x, mouse.y)
                        view.panel.pointerMoved(p.x, p.y, (mouse.buttons & Qt.LeftButton) !== 0)
                    }
                    onReleased: (mouse) => {
                        const p = mapToItem(null, mouse.x, mouse.y)
                        view.panel.pointerMoved(p.x, p.y, false)
                    }
                }

                Item {
                    objectName: cell.isDivider ? "" : "group-slot-box-" + cell.slotIndex
                    visible: !cell.isDivider
                    anchors.fill: parent
                    clip: true
                    CompositeChild {
                        id: child
                        objectName: cell.isDivider ? "" : "group-child-" + cell.slotIndex
                        anchors.fill: parent
                        // In design mode the slot's menu button keeps a strip
                        // of its own, so it never covers the child's text; so
                        // does the group's own button, in the slot it stands in.
                        anchors.rightMargin: filled && !!view.panel && view.panel.showControls ? 30 : 0
                        anchors.leftMargin: filled && cell.slotIndex === 0 && !!view.panel
                                            && view.panel.showControls ? 30 : 0
                        container: cell.isDivider || !view.panel ? null : view.panel
                        slot: cell.slotIndex
                    }
                    EmptySlot {
                        anchors.fill: parent
                        visible: !child.filled
                        panel: view.panel
                        index: cell.slotIndex
                        buttonId: cell.isDivider ? "" : "group-add-" + cell.slotIndex
                        design: !!view.panel && view.panel.showControls && !view.panel.covered
                        onAddRequested: (x, y) => view.panel.openMenu("add", cell.slotIndex, x, y)
                        onMenuRequested: (x, y) => view.panel.openMenu("host", -1, x, y)
                    }
                    Row {
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: 4
                        anchors.topMargin: 4 + 26 * view.step
                        spacing: 4
                        visible: !!view.panel && view.panel.showControls && !view.panel.covered
                        ContainerCorner {
                            objectName: cell.isDivider ? "" : "group-slot-" + cell.slotIndex
                            visible: child.filled
                            icon: "icons/menu.svg"
                            onActivated: {
                                const p = mapToItem(null, 0, height)
                                view.panel.openMenu("child", cell.slotIndex, p.x, p.y)
                            }
                        }
                        ContainerCorner {
                            objectName: cell.isDivider ? "" : "group-drop-" + cell.slotIndex
                            visible: !child.filled && view.count >= 3
                            icon: "icons/close.svg"
                            tip: I18n.t("group-panel-remove-slot")
                            onActivated: view.panel.removeSlot(cell.slotIndex)
                        }
                    }
                }
            }
        }
    }

    ContainerMenu {
        menus: view.panel ? view.panel.menus : null
        view: view
    }
}
