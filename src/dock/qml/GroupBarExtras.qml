import QtQuick
import Zyv.Kit
import Zyv.Dock

// What only some tab bars carry, made once a group's bar needs any of it:
// the dock toggles before and after the tabs, the active panel's title
// suffix and toolbar, and the zoom button. The bar places them and makes
// room for their widths.
Item {
    id: extras
    required property GroupView group
    required property TabStrip bar
    width: bar.width
    height: bar.height

    Binding { target: extras.bar; property: "prefixWidth"; value: prefix.width }
    Binding { target: extras.bar; property: "suffixBeforeWidth"; value: before.width }
    Binding { target: extras.bar; property: "suffixAfterWidth"; value: after.width }

    Loader {
        id: prefix
        x: extras.bar.prefixX
        active: extras.group.prefixToggles.length > 0
        height: extras.height
        sourceComponent: Rectangle {
            height: extras.height
            width: prefixRow.implicitWidth + 4
            color: "transparent"
            border.width: 1
            border.color: Theme.border
            Row {
                id: prefixRow
                anchors.centerIn: parent
                Repeater {
                    model: extras.group.prefixToggles
                    DockToggle { group: extras.group }
                }
            }
        }
    }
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
    Loader {
        id: after
        x: extras.bar.suffixAfterX
        active: extras.group.suffixToggles.length > 0
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: Row {
            Repeater {
                model: extras.group.suffixToggles
                DockToggle { group: extras.group }
            }
        }
    }
}
