import QtQuick
import Zyv.Kit

// The frame of one panel inside its group: the panel's own look for every
// Theme inside it, and the panel's view, made once.
PanelScope {
    id: host
    property var panel
    property url source
    objectName: "panel-host"

    Loader {
        id: view
        objectName: "panel-view"
        anchors.fill: parent
        focus: true
        Component.onCompleted: {
            if (host.source.toString().length > 0)
                setSource(host.source, {panel: host.panel})
        }
    }
}
