import QtQuick
import Zyv.Kit
import Zyv.Panels

// The MilkDrop panel: the frame canvas, the preset name in the corner while
// it shows and the status line while the engine cannot draw. Hiding the view
// pauses its renderer.
Rectangle {
    id: view
    property var panel
    objectName: "milkdrop-body"
    color: Theme.bgRoot
    clip: true

    onVisibleChanged: if (view.panel) view.panel.set_shown(visible)

    VizCanvasItem {
        objectName: "milkdrop-canvas"
        anchors.fill: parent
        panel: view.panel
    }

    Text {
        objectName: "milkdrop-overlay"
        anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
        visible: text.length > 0
        text: view.panel ? view.panel.overlayText : ""
        color: Theme.text
        style: Text.Outline
        styleColor: Theme.bgRoot
    }

    Text {
        objectName: "milkdrop-status"
        anchors.centerIn: parent
        visible: text.length > 0
        text: view.panel ? view.panel.statusTitle : ""
        color: Theme.textMuted
    }
}
