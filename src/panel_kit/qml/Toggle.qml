import QtQuick
import Zyv.Kit

// The on/off switch of settings rows: a tab stop that runs `activated` on a
// left press or a bare Enter or Space. It does not flip itself; the owner
// stores the new value and the toggle shows it.
Item {
    id: toggle
    property bool on: false
    signal activated()

    objectName: "toggle"
    implicitWidth: 34
    implicitHeight: 18
    activeFocusOnTab: true
    KeyContext.context: "FocusedControl"

    ToggleLook {
        on: toggle.on
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onPressed: {
            toggle.forceActiveFocus(Qt.MouseFocusReason)
            FocusVisible.hide()
            toggle.activated()
        }
    }

    Keys.onPressed: (event) => {
        const activation = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                           || event.key === Qt.Key_Space
        const plain = (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
        if (activation && plain) {
            toggle.activated()
            event.accepted = true
        } else {
            event.accepted = false
        }
    }

    FocusRing {
        focused: toggle.activeFocus
        controlRadius: 9
    }
}
