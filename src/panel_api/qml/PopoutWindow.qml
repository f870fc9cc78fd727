import QtQuick
import QtQuick.Window
import Zyv.Kit
import Zyv.PanelApi

// A window of its own for one panel: the panel under its own look, inside the
// frame of secondary windows.
Window {
    id: window
    property PopoutHost host

    objectName: "popout-window"
    color: Theme.bgElevated

    Framed {
        anchors.fill: parent
        PopoutRoot {
            anchors.fill: parent
            host: window.host
        }
    }
}
