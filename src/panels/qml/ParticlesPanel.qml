import QtQuick
import Zyv.Kit
import Zyv.Panels

// The particles field: one canvas over the root background.
Rectangle {
    id: view
    property var panel
    objectName: "particles-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    VizCanvasItem {
        objectName: "particles-canvas"
        anchors.fill: parent
        panel: view.panel
    }
}
