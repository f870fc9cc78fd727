import QtQuick

// The scroll bar of the kit's lists, laid over the right edge of its
// `flickable`: a thin handle in the window's mid colour (dark while pressed)
// that shows while the list moves or the pointer is on the bar, and fades
// out after. A press on the handle drags it; a press beside it brings the
// handle's middle there. Plain items: the control library's bar would load
// the controls' templates, and their library, with the first list of the
// window.
Item {
    id: bar
    property Flickable flickable: null

    // The bar's look: 2 px around a 6 px handle, never shorter than the bar
    // is wide.
    readonly property real padding: 2
    readonly property real size: flickable ? Math.min(1, flickable.visibleArea.heightRatio) : 1
    readonly property real position: flickable ? flickable.visibleArea.yPosition : 0
    readonly property real minimumSize: height > 0 ? width / height : 0
    readonly property real visualSize: Math.max(size, minimumSize)
    readonly property real visualPosition: size >= 1 ? 0
        : Math.max(0, Math.min(1 - visualSize, position / (1 - size) * (1 - visualSize)))
    readonly property real available: height - 2 * padding
    readonly property bool pressed: area.pressed
    readonly property bool active: pressed || area.containsMouse
                                   || (flickable !== null && flickable.moving)

    parent: flickable
    x: flickable ? flickable.width - width : 0
    width: 10
    height: flickable ? flickable.height : 0
    z: 1

    // The place of the handle's top for a press at `y` with the handle held
    // at `grip` (a fraction of its length), as a scroll position.
    function positionFor(y, grip) {
        if (available <= 0 || size >= 1) return 0
        const top = (y - padding) / available - grip * visualSize
        return Math.max(0, Math.min(1 - size, top / (1 - visualSize) * (1 - size)))
    }
    function scrollTo(p) {
        flickable.contentY = flickable.originY + p * flickable.contentHeight
    }

    Rectangle {
        id: handle
        x: bar.padding
        y: bar.padding + bar.visualPosition * bar.available
        width: 6
        height: bar.visualSize * bar.available
        radius: width / 2
        color: bar.pressed ? bar.palette.dark : bar.palette.mid
        opacity: 0.0

        states: State {
            name: "active"
            when: bar.active && bar.size < 1.0
            PropertyChanges { handle.opacity: 0.75 }
        }
        transitions: Transition {
            from: "active"
            SequentialAnimation {
                PauseAnimation { duration: 450 }
                NumberAnimation { target: handle; duration: 200; property: "opacity"; to: 0.0 }
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: bar.flickable !== null && bar.size < 1
        hoverEnabled: true
        // The list would take a drag over it for a flick of its own.
        preventStealing: true
        property real grip: 0.5
        onPressed: (mouse) => {
            const onHandle = mouse.y >= handle.y && mouse.y < handle.y + handle.height
            grip = onHandle && handle.height > 0 ? (mouse.y - handle.y) / handle.height : 0.5
            bar.flickable.cancelFlick()
            bar.scrollTo(bar.positionFor(mouse.y, grip))
        }
        onPositionChanged: (mouse) => {
            if (pressed) bar.scrollTo(bar.positionFor(mouse.y, grip))
        }
    }
}
