import QtQuick
import Zyv.Kit

// A split's ground. The dock says what it lies on, and whether opaque groups
// over it hide all of it (it then draws nothing).
Rectangle {
    objectName: "stack-panel-group"
    property color under: "transparent"
    property bool covered: false
    color: covered ? "transparent" : Theme.groundOn(Theme.bgRoot, under)
}
