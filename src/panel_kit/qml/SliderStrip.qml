import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The horizontal slider: shows a position 0..1, drags with the left button
// (also outside the strip while held), steps with the arrow keys, Home and
// End when focused and no modifier is held, and hands every new position to
// `moved`. Its id is "slider" with its gesture record's key.
Item {
    id: strip
    property StripGesture gesture: StripGesture {}
    property real fraction: 0
    property real step: 0.01
    property bool fill: false
    property bool dimmed: false
    signal moved(real position)

    readonly property var paint: Kit.stripPaint(dimmed, Theme.sliderKnob, width, height, fraction,
                                                Theme.sliderRounding)

    objectName: "slider" + gesture.key
    implicitWidth: 150
    implicitHeight: 22
    Layout.preferredWidth: fill ? 0 : 150
    Layout.minimumWidth: fill ? 0 : 150
    Layout.maximumWidth: fill ? Number.POSITIVE_INFINITY : 150
    Layout.fillWidth: fill
    Layout.preferredHeight: 22
    activeFocusOnTab: true
    KeyContext.context: "FocusedControl"

    function ink(name) {
        switch (name) {
        case "accentFaint": return Kit.withAlpha(Theme.accent, 0.2)
        case "accentHalf": return Kit.withAlpha(Theme.accent, 128 / 255)
        case "highlight": return Theme.highlight
        case "textDim": return Theme.textDim
        default: return Theme.accent
        }
    }
    function recordBounds() {
        const at = strip.mapToItem(null, 0, 0)
        gesture.setBounds(at.x, at.y, width, height)
    }
    function deliver(localX) {
        // Read as the knob is drawn (inset by half its 12 px at each end):
        // a press on the knob keeps the value, the ends reach 0 and 1.
        const t = gesture.fractionAt(strip.mapToItem(null, localX, 0).x,
                                     Theme.sliderKnob ? 12 : 0)
        if (t !== undefined) strip.moved(t)
    }
    onWidthChanged: recordBounds()
    onHeightChanged: recordBounds()
    Component.onCompleted: recordBounds()

    Rectangle {
        objectName: "track"
        visible: strip.paint !== undefined
        x: visible ? strip.paint.track.x : 0
        y: visible ? strip.paint.track.y : 0
        width: visible ? strip.paint.track.width : 0
        height: visible ? strip.paint.track.height : 0
        radius: visible ? strip.paint.track.radius : 0
        color: Kit.withAlpha(Theme.accent, 0.2)
    }
    Rectangle {
        objectName: "fill"
        visible: strip.paint !== undefined
        x: visible ? strip.paint.fill.x : 0
        y: visible ? strip.paint.fill.y : 0
        width: visible ? strip.paint.fill.width : 0
        height: visible ? strip.paint.fill.height : 0
        radius: visible ? strip.paint.fill.radius : 0
        color: visible ? strip.ink(strip.paint.fillInk) : "transparent"
    }
    Rectangle {
        objectName: "knob"
        visible: strip.paint !== undefined && strip.paint.knob !== undefined
        x: visible ? strip.paint.knob.x : 0
        y: visible ? strip.paint.knob.y : 0
        width: visible ? strip.paint.knob.width : 0
        height: visible ? strip.paint.knob.height : 0
        radius: visible ? strip.paint.knob.radius : 0
        color: visible ? strip.ink(strip.paint.knobInk) : "transparent"
    }

    MouseArea {
        id: pointer
        // A press on the knob grabs it where it was taken: the value stays
        // until the pointer moves, and a drag keeps that hold (a press lands
        // on whole pixels, one of which may span many values).
        property real grabbedAt: 0
        property bool onKnob: false
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        preventStealing: true
        cursorShape: Qt.PointingHandCursor
        onPressed: (mouse) => {
            FocusVisible.hide()
            strip.forceActiveFocus(Qt.MouseFocusReason)
            strip.recordBounds()
            strip.gesture.press()
            const knob = strip.paint !== undefined ? strip.paint.knob : undefined
            onKnob = knob !== undefined && mouse.x >= knob.x && mouse.x < knob.x + knob.width
            grabbedAt = onKnob ? mouse.x - (knob.x + knob.width / 2) : 0
            if (!onKnob) strip.deliver(mouse.x)
        }
        onPositionChanged: (mouse) => {
            if (strip.gesture.pressed && (mouse.buttons & Qt.LeftButton))
                strip.deliver(mouse.x - grabbedAt)
            else strip.gesture.release()
        }
        onReleased: strip.gesture.release()
        onCanceled: strip.gesture.release()
    }

    Keys.onPressed: (event) => {
        const next = Kit.stripKeyPosition(event.key, event.modifiers, strip.fraction, strip.step)
        if (next !== undefined) {
            strip.moved(next)
            event.accepted = true
        } else {
            event.accepted = false
        }
    }

    FocusRing {
        focused: strip.activeFocus
        controlRadius: 6
    }
}
