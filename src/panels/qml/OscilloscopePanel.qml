import QtQuick
import Zyv.Kit
import Zyv.Panels

// The oscilloscope: one canvas over the root background.
Rectangle {
    id: view
    property var panel
    objectName: "oscilloscope-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    VizCanvasItem {
        objectName: "oscilloscope-canvas"
        anchors.fill: parent
        panel: view.panel
    }
}
