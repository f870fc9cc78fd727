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
    // The whole window under one rectangular clip: the renderer keeps a
    // pipeline per material and per clipping, and software GL compiles each
    // pipeline's shaders again; with every batch scissored, the clipped and
    // the unclipped share theirs (in the main window ten programs become six,
    // about 1.7 MB).
    contentItem.clip: true
    color: Theme.bgElevated

    // The workspace's screen shader when it spreads to every window; the
    // workspace gives it its text and values.
    ShaderSurface {
        objectName: "window-screen-shader"
        anchors.fill: parent

        Framed {
            anchors.fill: parent
            PopoutRoot {
                anchors.fill: parent
                host: window.host
            }
        }
    }
}
