import QtQuick
import Zyv.Kit

// Drag panning over a Flickable that does not pan itself (interactive:
// false): the content follows a left-button drag once the pointer leaves
// the 4 px dead zone, coasts after a fling and stops; a press and release
// inside the dead zone is a tap. `centreOn` glides (or jumps, without
// `smooth`) to centre line `index` of `count`; a press cancels it. With a
// hold-off, a press while following starts the quiet period after which
// the view returns to what it follows. Frames run only while something
// moves, each step at most 0.05 s.
MouseArea {
    id: pan
    property Flickable target
    property bool horizontal: false
    property bool smooth: true
    property DragFling fling: DragFling {}
    property IdleHoldOff holdOff: null
    property bool following: false
    property int followIndex: -1
    property int followCount: 0
    property bool pursuing: false
    readonly property bool moving: fling.pressed || fling.coasting || pursuing
    signal tapped(real x, real y)

    anchors.fill: target
    acceptedButtons: Qt.LeftButton
    preventStealing: true

    function centreOn(index, count) {
        followIndex = index
        followCount = count
        pursuing = true
    }

    function along(mouse) {
        const p = pan.mapToItem(null, mouse.x, mouse.y)
        return horizontal ? p.x : p.y
    }

    onPressed: (mouse) => {
        pursuing = false
        fling.begin(along(mouse))
        if (holdOff && following) holdOff.touch()
    }
    onPositionChanged: (mouse) => {
        const delta = fling.move(along(mouse))
        if (delta !== 0) Scroll.addOffset(target, horizontal, delta)
    }
    onReleased: (mouse) => {
        const dragged = fling.pastDeadZone
        fling.release()
        if (!dragged) pan.tapped(mouse.x, mouse.y)
    }
    onCanceled: fling.release()

    FrameAnimation {
        id: frames
        objectName: "pan-frames"
        running: pan.target !== null && !pan.fling.pressed
                 && (pan.fling.coasting || pan.pursuing)
        onTriggered: {
            const dt = Math.min(frameTime, 0.05)
            const d = pan.fling.step(dt)
            if (d !== undefined) Scroll.addOffset(pan.target, pan.horizontal, d)
            if (!pan.pursuing) return
            const goal = Scroll.centreForIndex(pan.target, pan.horizontal, pan.followIndex,
                                               pan.followCount)
            if (goal === undefined) return
            if (pan.smooth) {
                if (!Scroll.smoothStep(pan.target, pan.horizontal, goal, dt)) pan.pursuing = false
            } else if (Scroll.jump(pan.target, pan.horizontal, goal)) {
                pan.pursuing = false
            }
        }
    }
}
