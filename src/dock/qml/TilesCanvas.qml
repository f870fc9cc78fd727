import QtQuick
import Zyv.Kit

// The tiles' canvas; the dock says what it lies on.
Rectangle {
    objectName: "tiles"
    property color under: "transparent"
    color: Theme.groundOn(Theme.bgRoot, under)
}
