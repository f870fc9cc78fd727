import QtQuick
import Zyv.Kit
import Zyv.Panels

// The VU meter: one canvas over the root background.
Rectangle {
    id: view
    property var panel
    objectName: "vu-meter-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    VizCanvasItem {
        objectName: "vu-meter-canvas"
        anchors.fill: parent
        panel: view.panel
    }
}
