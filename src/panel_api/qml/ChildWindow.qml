import QtQuick
import QtQuick.Window
import Zyv.Kit
import Zyv.PanelApi

// A secondary window: its content inside the frame, or bare for the one
// window that goes without it.
Window {
    id: window
    property url contentSource
    property var contentProperties: ({})
    property bool framed: true

    objectName: "child-window"
    color: Theme.bgElevated

    Component {
        id: content
        Loader {
            objectName: "child-content"
            anchors.fill: parent
            Component.onCompleted: setSource(window.contentSource, window.contentProperties)
        }
    }
    Loader {
        anchors.fill: parent
        sourceComponent: window.framed ? framedContent : content
    }
    Component {
        id: framedContent
        Framed {
            anchors.fill: parent
            Loader {
                objectName: "child-content"
                anchors.fill: parent
                Component.onCompleted: setSource(window.contentSource, window.contentProperties)
            }
        }
    }
}
