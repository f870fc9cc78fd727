import QtQuick
import Zyv.Kit
import Zyv.Panels

// The slide panel: the at most two slides near the displayed position, the
// edge shades and buttons, the dot strip along the bottom (click, drag,
// wheel), and in design mode the add and child-menu buttons and the host
// badge in a band above the slides. A frame timer runs only while the slides
// still move.
Rectangle {
    id: view
    property var panel
    // Containers inside containers step their corner buttons down one row
    // per level, so each level's buttons stay apart.
    readonly property int nest: panel ? panel.nestLevel : 0
    objectName: "slide-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    readonly property int count: panel ? panel.count : 0
    readonly property int active: panel ? panel.active : 0
    readonly property bool design: !!panel && panel.showControls
    // Under an open drawer the buttons hide; their band stays.
    readonly property bool buttons: design && !panel.covered
    // In design mode the corner buttons keep a band of their own above the
    // slides, so they never cover the top of a slide (a table's column
    // header); the band reaches below this level's row of buttons.
    readonly property real band: design && count > 0 ? 30 + 26 * nest : 0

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
        visible: view.buttons
        x: 4
        y: 4 + 26 * view.nest
        icon: "icons/layout-dashboard.svg"
        tip: I18n.t("slide-title")
        onActivated: {
            const p = mapToItem(null, 0, height)
            view.panel.openMenu("host", p.x, p.y)
        }
    }
    Row {
        z: 1
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        anchors.topMargin: 4 + 26 * view.nest
        spacing: 4
        // An empty slide has its placeholder's own Add Panel instead.
        visible: view.buttons && view.count > 0
        ContainerCorner {
            objectName: "slide-add"
            icon: "icons/plus.svg"
            tip: I18n.t("slide-add")
            onActivated: {
                const p = mapToItem(null, 0, height)
                view.panel.openMenu("add", p.x, p.y)
            }
        }
        ContainerCorner {
            objectName: "slide-slot-" + view.active
            visible: view.active < view.count
            icon: "icons/menu.svg"
            onActivated: {
                const p = mapToItem(null, 0, height)
                view.panel.openMenu("child", p.x, p.y)
            }
        }
    }

    Repeater {
        model: 2
        delegate: Item {
            id: page
            required property int index
            readonly property int slide: view.panel ? (index === 0 ? view.panel.pageA : view.panel.pageB) : -1
            readonly property real pageLeft: view.panel ? (index === 0 ? view.panel.pageALeft : view.panel.pageBLeft) : 0
            objectName: "slide-page-" + index
            visible: slide >= 0
            x: pageLeft * view.width
            y: view.band
            width: view.width
            height: Math.max(0, view.height - view.band)
            clip: true
            CompositeChild {
                anchors.fill: parent
                container: view.panel ? view.panel : null
                slot: page.slide
            }
        }
    }

    EmptySlot {
        anchors.fill: parent
        visible: view.count === 0
        panel: view.panel
        buttonId: "slide-add-first"
        design: view.buttons
        onAddRequested: (x, y) => view.panel.openMenu("add", x, y)
        onMenuRequested: (x, y) => view.panel.openMenu("host", x, y)
    }

    // The shades darken the edges beside the buttons.
    Rectangle {
        objectName: "slide-shade-left"
        visible: view.active > 0
        width: 26
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(view.Theme.bgRootRaw.r, view.Theme.bgRootRaw.g, view.Theme.bgRootRaw.b, 56 / 255) }
            GradientStop { position: 1; color: Qt.rgba(view.Theme.bgRootRaw.r, view.Theme.bgRootRaw.g, view.Theme.bgRootRaw.b, 0) }
        }
    }
    Rectangle {
        objectName: "slide-shade-right"
        visible: view.active + 1 < view.count
        anchors.right: parent.right
        width: 26
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(view.Theme.bgRootRaw.r, view.Theme.bgRootRaw.g, view.Theme.bgRootRaw.b, 0) }
            GradientStop { position: 1; color: Qt.rgba(view.Theme.bgRootRaw.r, view.Theme.bgRootRaw.g, view.Theme.bgRootRaw.b, 56 / 255) }
        }
    }
    IconButton {
        objectName: "slide-prev"
        visible: view.active > 0
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        icon: "icons/chevron-left.svg"
        onActivated: view.panel.goPrevious()
    }
    IconButton {
        objectName: "slide-next"
        visible: view.active + 1 < view.count
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        icon: "icons/chevron-right.svg"
        onActivated: view.panel.goNext()
    }

    Rectangle {
        id: strip
        objectName: "slide-dots"
        visible: view.count >= 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 24
        color: stripArea.containsMouse ? Qt.rgba(Theme.bgControl.r, Theme.bgControl.g, Theme.bgControl.b, 48 / 255) : "transparent"

        function record() {
            if (!view.panel) return
            const p = mapToItem(null, 0, 0)
            view.panel.recordStrip(p.x, p.y, width, height)
        }
        onWidthChanged: record()
        onYChanged: record()
        onVisibleChanged: record()

        MouseArea {
            id: stripArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: view.panel && view.panel.dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onPressed: (mouse) => {
                strip.record()
                const p = mapToItem(null, mouse.x, mouse.y)
                view.panel.stripPressed(p.x, p.y)
            }
            onPositionChanged: (mouse) => {
                const p = mapToItem(null, mouse.x, mouse.y)
                view.panel.stripMoved(p.x, p.y)
            }
            onReleased: view.panel.stripReleased()
            onWheel: (wheel) => {
                const pixels = wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0
                if (pixels)
                    view.panel.wheelTurned(wheel.pixelDelta.x, wheel.pixelDelta.y, true)
                else  // 40 eighths of a degree a line: a mouse notch is three
                    view.panel.wheelTurned(wheel.angleDelta.x / 40, wheel.angleDelta.y / 40, false)
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: 4
            Repeater {
                model: view.count
                delegate: Rectangle {
                    required property int index
                    objectName: "slide-dot-" + index
                    width: 8
                    height: 8
                    radius: 4
                    color: index === view.active ? Theme.accent : Theme.bgControl
                    // The control ground lies close to the panel's in the
                    // light theme: the dim ink, which every look keeps at 3
                    // to 1 on its surfaces, rings the others.
                    border.width: index === view.active ? 0 : 1
                    border.color: Theme.textDim
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onPressed: view.panel.goTo(parent.index)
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
