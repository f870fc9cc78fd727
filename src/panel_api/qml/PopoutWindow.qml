import QtQuick
import QtQuick.Window
import Zyv.Kit
import Zyv.PanelApi

// A window of its own for one panel: the panel under its own look, inside the
// frame of secondary windows, under the screen shader when it spreads.
Window {
    id: window
    property PopoutHost host

    objectName: "popout-window"
    // One clip over the whole window, as over the main window's: the clipped
    // and the unclipped batches then share their pipelines.
    contentItem.clip: true
    // Opaque, as the main window's: where surfaces are see-through (the
    // backdrop in every window) they show this window's own ground, never
    // the window behind it.
    color: Theme.windowGround

    // The workspace's screen shader when it spreads to every window; the
    // workspace gives it its text and values.
    ShaderSurface {
        objectName: "window-screen-shader"
        anchors.fill: parent
        holdsPopups: true

        Framed {
            anchors.fill: parent
            PopoutRoot {
                anchors.fill: parent
                host: window.host
            }
        }
    }
}
