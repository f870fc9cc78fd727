import QtQuick
import Zyv.Kit

// The on/off switch of settings rows, a focusable control. It does not flip
// itself: `activated` asks the owner, which stores the new value and shows
// the toggle again with it.
FocusControl {
    id: toggle
    property bool on: false

    objectName: "toggle"
    implicitWidth: 34
    implicitHeight: 18
    ringRadius: 9

    ToggleLook {
        on: toggle.on
    }
}
