import QtQuick
import Zyv.Kit
import Zyv.Dock

// What only some tab bars carry after their tabs, made once a group's bar
// needs any of it: the active panel's title suffix and toolbar, and the zoom
// button. The bar places them and makes room for their width; the dock
// toggles are pieces of their own.
Item {
    id: extras
    required property GroupView group
    required property TabStrip bar
    width: bar.width
    height: bar.height

    Binding { target: extras.bar; property: "suffixBeforeWidth"; value: before.width }

    Row {
        id: before
        x: extras.bar.suffixBeforeX
        height: extras.height
        spacing: 2
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: extras.group.suffixSource.toString().length > 0
            source: extras.group.suffixSource
            onLoaded: item.panel = Qt.binding(() => extras.group.activePanel)
        }
        Loader {
            active: extras.group.toolbar.length > 0
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Row {
                spacing: 2
                Repeater {
                    model: extras.group.toolbar
                    IconButton {
                        required property var modelData
                        required property int index
                        objectName: modelData.id
                        icon: modelData.icon
                        anchors.verticalCenter: parent.verticalCenter
                        onActivated: extras.group.runToolbar(index)
                        // The tip must not rename the button: it is found by
                        // its id.
                        Tooltip {
                            text: modelData.tip
                            tipId: ""
                        }
                    }
                }
            }
        }
        // Zoom in and zoom out never show together: one place is either,
        // named after the one it is, and its button is made only once it
        // shows.
        Loader {
            objectName: extras.group.zoomOutButton ? "zoom-out" : "zoom-in"
            visible: extras.group.zoomInButton || extras.group.zoomOutButton
            active: visible
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: IconButton {
                objectName: "zoom-button"
                icon: extras.group.zoomOutButton ? "icons/minimize.svg" : "icons/maximize.svg"
                onActivated: extras.group.toggleZoom()
                Tooltip {
                    text: I18n.t(extras.group.zoomOutButton ? "dock-zoom-out" : "dock-zoom-in")
                    tipId: ""
                }
            }
        }
    }
}
