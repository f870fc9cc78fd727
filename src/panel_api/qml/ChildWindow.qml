import QtQuick
import QtQuick.Window
import Zyv.Kit
import Zyv.PanelApi

// A secondary window: its content inside the frame, or bare for the one
// window that goes without it. The workspace's screen shader, when it
// spreads to every window, draws over it; the shader's own countdown
// window stays unshaded.
Window {
    id: window
    property url contentSource
    property var contentProperties: ({})
    property bool framed: true
    property bool screenShader: true
    // Room at the window's foot that toasts keep clear of: the content's
    // footer, where it has one and says so.
    property real toastClearance: 0

    objectName: "child-window"
    // One clip over the whole window, as over the main window's: the clipped
    // and the unclipped batches then share their pipelines.
    contentItem.clip: true
    // Opaque, as the main window's: where surfaces are see-through (the
    // backdrop in every window) they show this window's own ground, never
    // the window behind it.
    color: Theme.windowGround

    Component {
        id: content
        Loader {
            objectName: "child-content"
            anchors.fill: parent
            focus: true
            Component.onCompleted: setSource(window.contentSource, window.contentProperties)
        }
    }
    Component {
        id: framedContent
        Framed {
            anchors.fill: parent
            Loader {
                objectName: "child-content"
                anchors.fill: parent
                focus: true
                Component.onCompleted: setSource(window.contentSource, window.contentProperties)
            }
        }
    }
    Component {
        id: chosen
        Loader {
            anchors.fill: parent
            focus: true
            sourceComponent: window.framed ? framedContent : content
        }
    }
    // The workspace gives the surface its text and values.
    Component {
        id: shaded
        ShaderSurface {
            objectName: "window-screen-shader"
            anchors.fill: parent
            holdsPopups: true
            Loader {
                anchors.fill: parent
                focus: true
                sourceComponent: chosen
            }
        }
    }
    // Every Loader on the way down is a focus scope that has to hold the
    // focus, or the content's own focus never becomes active and its keys
    // (Enter in the dialogs) go nowhere until a click.
    Loader {
        anchors.fill: parent
        focus: true
        sourceComponent: window.screenShader ? shaded : chosen
    }
}
