import QtQuick

// The kit's scroll bar, fed by lengths in any one unit: a thin handle in the
// window's mid colour (dark while pressed), shown while the view moves or the
// pointer is on the bar and faded out after, unless `autoHide` is off. A
// press on the handle drags it; a press beside it brings the handle's middle
// there; either asks the view to scroll by `scrollRequested`. Plain items:
// the control library's bar would load the controls' templates, and their
// library, with the first list of the window.
Item {
    id: bar
    property bool vertical: true
    property real contentLength: 0
    property real viewLength: 0
    property real offset: 0  // of the view's start within the content
    property bool autoHide: true
    property bool moving: false
    signal scrollRequested(real offset)

    // 2 px around a 6 px handle, never shorter than the bar is thick.
    readonly property real padding: 2
    readonly property real length: vertical ? height : width
    readonly property real thickness: vertical ? width : height
    readonly property real size: contentLength > 0 ? Math.min(1, viewLength / contentLength) : 1
    readonly property real position: contentLength > 0 ? offset / contentLength : 0
    readonly property real minimumSize: length > 0 ? thickness / length : 0
    readonly property real visualSize: Math.max(size, minimumSize)
    readonly property real visualPosition: size >= 1 ? 0
        : Math.max(0, Math.min(1 - visualSize, position / (1 - size) * (1 - visualSize)))
    readonly property real available: length - 2 * padding
    readonly property bool pressed: area.pressed
    readonly property bool active: !autoHide || pressed || area.containsMouse || moving
    // Read by the window's resize border, which lets a press on the handle
    // through to it: a list along the window's edge keeps a bar to drag.
    readonly property bool scrolls: size < 1
    readonly property rect handleRect: Qt.rect(handle.x, handle.y, handle.width, handle.height)

    // The offset for a press at `at` along the bar with the handle held at
    // `grip` (a fraction of its length).
    function offsetFor(at, grip) {
        if (available <= 0 || size >= 1) return 0
        const start = (at - padding) / available - grip * visualSize
        return Math.max(0, Math.min(1 - size, start / (1 - visualSize) * (1 - size))) * contentLength
    }

    Rectangle {
        id: handle
        objectName: "handle"
        readonly property real along: bar.padding + bar.visualPosition * bar.available
        readonly property real extent: bar.visualSize * bar.available
        x: bar.vertical ? bar.padding : along
        y: bar.vertical ? along : bar.padding
        width: bar.vertical ? 6 : extent
        height: bar.vertical ? extent : 6
        radius: 3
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
        enabled: bar.size < 1
        hoverEnabled: true
        // The view would take a drag over it for a flick of its own.
        preventStealing: true
        property real grip: 0.5
        function along(mouse) { return bar.vertical ? mouse.y : mouse.x }
        onPressed: (mouse) => {
            const at = along(mouse)
            const onHandle = at >= handle.along && at < handle.along + handle.extent
            grip = onHandle && handle.extent > 0 ? (at - handle.along) / handle.extent : 0.5
            bar.scrollRequested(bar.offsetFor(at, grip))
        }
        onPositionChanged: (mouse) => {
            if (pressed) bar.scrollRequested(bar.offsetFor(along(mouse), grip))
        }
    }
}
