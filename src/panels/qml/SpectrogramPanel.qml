import QtQuick
import Zyv.Kit
import Zyv.Panels

// The spectrogram: one canvas over the root background.
Rectangle {
    id: view
    property var panel
    objectName: "spectrogram-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    VizCanvasItem {
        objectName: "spectrogram-canvas"
        anchors.fill: parent
        panel: view.panel
    }
}
