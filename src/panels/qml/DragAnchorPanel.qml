import QtQuick
import Zyv.Kit

// The drag anchor: a grab handle; a left press anywhere moves the window at
// once, until the button is released.
Rectangle {
    id: view
    property var panel
    objectName: "drag-anchor-panel"
    color: Theme.ground(Theme.bgRoot)
    Icon {
        objectName: "drag-anchor-icon"
        anchors.verticalCenter: parent.verticalCenter
        x: view.panel && view.panel.align === 1 ? (view.width - width) / 2
           : view.panel && view.panel.align === 2 ? view.width - width - 12 : 12
        width: 14
        height: 14
        path: "icons/move.svg"
        size: 14
        color: Theme.textFaint
    }
    MouseArea {
        objectName: "drag-anchor-area"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.OpenHandCursor
        onPressed: if (view.Window.window) view.Window.window.startSystemMove()
    }
}
