import QtQuick
import Zyv.Kit

// The ring around a focused control while focus rings show: 1.5 px outside
// the control, in the accent at two thirds.
Rectangle {
    id: ring
    property bool focused: false
    property real controlRadius: 6

    objectName: "focus-ring"
    anchors.fill: parent
    anchors.margins: -1.5
    radius: controlRadius + 1.5
    color: "transparent"
    border.width: 1.5
    border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 2 / 3)
    visible: focused && FocusVisible.shown
    z: 1000
}
