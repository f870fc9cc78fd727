import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The root of a pop-out window: the panel's look, the workspace keys
// (playback and panel settings go to the host), the cover of what plays
// behind the panel's view, and its popup menu on a right-button press the
// panel's own items leave.
PanelScope {
    id: root
    property PopoutHost host

    objectName: "popout-root"
    focus: true
    KeyContext.context: "Workspace"
    KeyContext.actions: ["zyv::TogglePlayback", "zyv::SeekBackward", "zyv::SeekForward",
                         "zyv_dock::OpenPanelSettings"]
    KeyContext.onTriggered: (action) => { if (root.host) root.host.trigger(action) }
    onHostChanged: if (host) host.applyTheme(root)

    Rectangle {
        anchors.fill: parent
        color: Theme.bgElevated
    }
    NowPlayingBackdrop {
        objectName: "popout-backdrop"
        anchors.fill: parent
        imageId: root.host ? root.host.backdropId : 0
        Binding on image {
            when: root.host !== null
            value: root.host ? root.host.backdropImage : undefined
        }
    }
    // Beneath the panel's view: a panel that takes right presses (its rows'
    // menus) keeps them, and every other press opens the panel menu, the only
    // way to Dock Back as the window has no tab header.
    MouseArea {
        anchors.fill: parent
        enabled: root.host !== null
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => root.host.openMenu(mouse.x, mouse.y)
    }
    // The panel's shader, when its setting gives one, over its view.
    ShaderSurface {
        id: shaded
        objectName: "popout-shader"
        anchors.fill: parent
        panel: root.host ? root.host.panel : null

        Loader {
            id: view
            objectName: "popout-panel"
            anchors.fill: parent
            Component.onCompleted: reload()
            function reload() {
                if (root.host && root.host.viewSource.toString().length > 0)
                    setSource(root.host.viewSource, {panel: root.host.panel})
            }
            Connections {
                target: root
                function onHostChanged() { view.reload() }
            }
        }
    }
    PopupMenu {
        id: menu
        model: root.host ? root.host.menu : null
        x: root.host ? root.host.menuPoint.x : 0
        y: root.host ? root.host.menuPoint.y : 0
        visible: model !== null
        onDismissed: if (root.host) root.host.dismissMenu()
    }
}
