import QtQuick
import Zyv.Kit

// A square button showing one icon: 4 px around a 14 px icon, radius 6; no
// background (bg_control when filled) until hovered. A left press or Enter or
// Space runs `activated`; disabled, it shows at half opacity and takes none.
Item {
    id: button
    property string icon
    property bool disabled: false
    property bool filled: false
    readonly property bool hovered: area.containsMouse
    signal activated()

    objectName: icon
    implicitWidth: 22
    implicitHeight: 22
    opacity: disabled ? 0.5 : 1
    activeFocusOnTab: !disabled
    KeyContext.context: "FocusedControl"

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 6
        color: !button.disabled && area.containsMouse
               ? (button.filled ? Theme.bgControlHover : Theme.bgControl)
               : (button.filled ? Theme.bgControl : "transparent")
    }

    Icon {
        anchors.centerIn: parent
        path: button.icon
        size: 14
        color: Theme.text
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !button.disabled
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onPressed: {
            button.forceActiveFocus(Qt.MouseFocusReason)
            FocusVisible.hide()
            button.activated()
        }
    }

    Keys.onPressed: (event) => {
        const activation = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                           || event.key === Qt.Key_Space
        const plain = (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
        if (!button.disabled && activation && plain) {
            button.activated()
            event.accepted = true
        } else {
            event.accepted = false
        }
    }

    FocusRing {
        focused: button.activeFocus
        controlRadius: 6
    }
}
