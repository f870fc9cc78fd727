import QtQuick
import Zyv.Kit
import Zyv.Panels

// The spectrum: one canvas over the root background.
Rectangle {
    id: view
    property var panel
    objectName: "spectrum-panel"
    color: Theme.bgRoot
    clip: true

    VizCanvasItem {
        objectName: "spectrum-canvas"
        anchors.fill: parent
        panel: view.panel
    }
}
