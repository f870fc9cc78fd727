import QtQuick
import Zyv.Kit

// What every focusable control of the kit shares: a tab stop with the key
// context "FocusedControl" that runs `activated` on a left-button press
// (which hides focus rings first) or on a bare Enter or Space (which goes
// no further), and the focus ring while it has the focus and rings show.
// Disabled, it takes neither the focus nor presses nor keys. Controls put
// their look inside it. With `byClick` a pointer runs `activated` only on a
// whole click (press and release on it), as the click areas it replaces
// did: a press that goes on to drag a chip or flick a page acts on nothing.
Item {
    id: control
    property bool disabled: false
    // Drawn dimmed: disabled, or not enabled (itself or by an item around
    // it), since a caller may switch either off and both take no presses.
    readonly property bool dimmed: disabled || !enabled
    property real ringRadius: 6
    property int cursorShape: Qt.PointingHandCursor
    property bool byClick: false
    readonly property bool hovered: area.containsMouse
    signal activated()

    // A control that disables itself while it has the focus (a Scan that
    // starts a scan) stays a tab stop until the focus leaves it.
    activeFocusOnTab: !disabled || activeFocus
    KeyContext.context: "FocusedControl"

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !control.disabled
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: control.cursorShape
        onPressed: {
            control.forceActiveFocus(Qt.MouseFocusReason)
            FocusVisible.hide()
            if (!control.byClick) control.activated()
        }
        onClicked: if (control.byClick) control.activated()
    }

    Keys.onPressed: (event) => {
        if (!control.disabled && Elements.activates(event.key, event.modifiers)) {
            control.activated()
            event.accepted = true
        } else {
            event.accepted = false
        }
    }

    FocusRing {
        focused: control.activeFocus
        controlRadius: control.ringRadius
    }
}
