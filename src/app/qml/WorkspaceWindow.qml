import QtQuick
import QtQuick.Window
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Dock

// A main window: its workspace's layers, later ones over earlier ones: the
// underlay, the menubar's place, the dock with the empty-window launcher
// over it, the open dialog, the drop overlay and the toasts. The workspace
// decides; this only lays out and binds.
Window {
    id: root
    required property var workspace

    objectName: "main-window"
    title: "zyv"
    color: Theme.bgRoot

    Rectangle {
        objectName: "workspace-background"
        anchors.fill: parent
        color: Theme.bgElevated
    }

    Item {
        id: workspaceRoot
        objectName: "workspace-root"
        anchors.fill: parent
        focus: true
        KeyContext.context: "Workspace"
        KeyContext.actions: ["zyv::TogglePlayback", "zyv::SeekBackward", "zyv::SeekForward",
            "zyv::StepBackward", "zyv::StepForward", "zyv::FocusSearch", "zyv_dock::ToggleZoom",
            "zyv::RescanLibrary", "zyv::Quit"]
        KeyContext.onTriggered: (action) => root.workspace.runAction(action)

        Item {
            id: underlay
            objectName: "workspace-underlay"
            anchors.fill: parent
        }

        // The menubar's place; the menubar itself comes with the menus.
        Item {
            id: menubar
            objectName: "menubar"
            width: parent.width
            height: 0
        }

        Item {
            id: content
            objectName: "workspace-content"
            anchors.top: menubar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            DockView {
                anchors.fill: parent
            }
            WorkspaceLauncher {
                anchors.fill: parent
                visible: root.workspace.launcher
                workspace: root.workspace
            }
        }

        WorkspaceDialogOverlay {
            anchors.fill: parent
            workspace: root.workspace
            returnFocus: workspaceRoot
        }

        WorkspaceDropOverlay {
            anchors.fill: parent
            workspace: root.workspace
        }

        ToastStackView {
            anchors.fill: parent
        }
        ResizeHandles {}
    }
}
