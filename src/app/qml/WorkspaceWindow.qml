import QtQuick
import QtQuick.Window
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Dock
import Zyv.App

// A main window: its workspace's layers, later ones over earlier ones: the
// underlay with the backdrop shader, then the screen shader's surface
// holding the menubar's place and the dock with the empty-window launcher
// over it, the open dialog, the pass prompt, the queue modal, the drop
// overlay, the toasts and the menubar. The workspace decides; this only lays
// out and binds.
Window {
    id: root
    required property var workspace

    objectName: "main-window"
    // The whole window under one rectangular clip: the renderer keeps a
    // pipeline per material and per clipping, and software GL compiles each
    // pipeline's shaders again; with every batch scissored, the clipped and
    // the unclipped share theirs (in the main window ten programs become six,
    // about 1.7 MB).
    contentItem.clip: true
    title: "zyv"
    // The ground under the backdrop is opaque: translucent surfaces show the
    // backdrop through them, never the window system behind the window (or
    // black where nothing composites it), also while no backdrop draws. The
    // elevated ground is laid over it in the clear colour itself: a layer
    // over the whole window costs every frame as much as the panels' text.
    color: Theme.windowGround
    // While no backdrop draws and no shader reads the window, nothing shows
    // through the panels' grounds: they are drawn as the opaque colours
    // they blend to.
    Theme.beneath: milkdropBackdrop.drawing || backdropShader.shaderState.passes.length > 0
                   || screenShader.shaderState.passes.length > 0

    Item {
        id: workspaceRoot
        objectName: "workspace-root"
        anchors.fill: parent
        focus: true
        KeyContext.context: menubarController.keyContext
        KeyContext.actions: ["zyv::TogglePlayback", "zyv::SeekBackward", "zyv::SeekForward",
            "zyv::StepBackward", "zyv::StepForward", "zyv::FocusSearch", "zyv_dock::ToggleZoom",
            "zyv::RescanLibrary", "zyv::Quit"]
        KeyContext.onTriggered: (action) => root.workspace.runAction(action)

        Item {
            id: underlay
            objectName: "workspace-underlay"
            anchors.fill: parent
            // The MilkDrop visual at the bottom, while it is on or fading out.
            // Graded, it is held in a layer at the frame's own size: the
            // treatment runs when a frame or the grade changes, and every
            // other frame of the window only scales that picture up.
            Item {
                id: milkdropHold
                anchors.fill: parent
                readonly property bool grading: milkdropBackdrop.drawing && milkdropBackdrop.graded
                                                && milkdropBackdrop.gradeProgram.fragment !== undefined
                                                && milkdropBackdrop.frameSize.width > 0
                layer.enabled: grading
                layer.textureSize: milkdropBackdrop.frameSize
                layer.smooth: true
                MilkdropBackdrop {
                    id: milkdropBackdrop
                    objectName: "workspace-milkdrop-backdrop"
                    anchors.fill: parent
                    workspace: root.workspace
                    // The look's colour treatment, through the frame shader
                    // while it changes anything (never on a scene without shaders).
                    readonly property var gradeProgram: drawing
                                                        ? grade_program(root) : ({})
                    layer.enabled: milkdropHold.grading
                    layer.textureSize: frameSize
                    layer.smooth: true
                    layer.samplerName: "tex0"
                    layer.effect: FrameGrade {
                        program: milkdropBackdrop.gradeProgram
                        signals0: milkdropBackdrop.gradeSignals0
                        signals1: milkdropBackdrop.gradeSignals1
                        signals2: milkdropBackdrop.gradeSignals2
                        signals3: milkdropBackdrop.gradeSignals3
                    }
                }
            }
            // The backdrop shader under every panel; the workspace gives it
            // its text and values each frame.
            ShaderSurface {
                id: backdropShader
                objectName: "workspace-backdrop-shader"
                anchors.fill: parent
            }
        }

        MenubarController {
            id: menubarController
            workspace: root.workspace
            Component.onCompleted: attachWindow(root)
        }

        // The screen shader over the whole window, reading the content
        // under it: the dock, the menubar, the dialogs, prompts, toasts and
        // popups over them, all but the resize edges. The workspace gives it
        // its text and values each frame.
        ShaderSurface {
            id: screenShader
            objectName: "workspace-screen-shader"
            anchors.fill: parent
            holdsPopups: true

            // The menubar's place: the bar's height, or nothing while it is
            // hidden (it then floats over the top while revealed).
            Item {
                id: menubar
                objectName: "menubar"
                width: parent.width
                height: menubarController.hidden ? 0 : 30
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
                // Made only while the dock shows no panel: its chips are many.
                // Like the layers below it is read by its address when first
                // made: a file this one names is loaded, with all it names,
                // when the window is, and most windows never show these.
                Loader {
                    anchors.fill: parent
                    active: root.workspace.launcher
                    sourceComponent: Loader {
                        Component.onCompleted: setSource(Qt.resolvedUrl("WorkspaceLauncher.qml"),
                                                         {workspace: root.workspace,
                                                          returnFocus: workspaceRoot})
                    }
                }
            }

            // The dialog layer and the pass prompt are made the first time they
            // open (most windows never show either) and then kept, so closing
            // still hands the focus back.
            Loader {
                anchors.fill: parent
                // Modal over the whole window, as the pass prompt below (which
                // stays above it, coming later).
                z: 1
                active: false
                readonly property bool wanted: root.workspace.dialog !== undefined
                                               && root.workspace.dialog !== null
                onWantedChanged: if (wanted) active = true
                Component.onCompleted: {
                    setSource(Qt.resolvedUrl("WorkspaceDialogOverlay.qml"),
                              {workspace: root.workspace, returnFocus: workspaceRoot})
                    if (wanted) active = true
                }
                onLoaded: if (item.open) Qt.callLater(() => item.takeFocus())
            }

            // A library pass asks here before it starts.
            Loader {
                id: passLoader
                anchors.fill: parent
                // Modal over the whole window: above the menubar and its menus
                // too, which would otherwise stay lit and open over it.
                z: 1
                active: false
                readonly property bool wanted: root.workspace.passPrompt !== null
                                               && root.workspace.passPrompt.open
                onWantedChanged: if (wanted) active = true
                Component.onCompleted: {
                    setSource(Qt.resolvedUrl("PassPrompt.qml"),
                              {prompt: Qt.binding(() => root.workspace.passPrompt)})
                    if (wanted) active = true
                }
                onLoaded: if (item.visible) item.forceActiveFocus()
                Connections {
                    target: passLoader.item
                    function onVisibleChanged() {
                        if (!passLoader.item.visible) workspaceRoot.forceActiveFocus()
                    }
                }
            }

            // Quick play, over the window while the workspace holds one; a press
            // outside it dismisses it.
            Loader {
                anchors.fill: parent
                active: root.workspace.quickPlay !== null
                sourceComponent: Item {
                    readonly property bool modalLayer: true
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.AllButtons
                        onPressed: if (root.workspace.quickPlay) root.workspace.quickPlay.dismiss()
                        onWheel: (wheel) => { wheel.accepted = true }
                    }
                    Loader {
                        id: quickPlayPlace
                        anchors.horizontalCenter: parent.horizontalCenter
                        // A fixed 96 px down, whatever the window's height.
                        y: 96
                        Component.onCompleted: setSource(Qt.resolvedUrl("QuickPlayView.qml"), {
                            prompt: Qt.binding(() => root.workspace.quickPlay),
                            maxHeight: Qt.binding(() => quickPlayPlace.parent.height
                                                        - quickPlayPlace.y - 24)
                        })
                        onLoaded: item.takeFocus()
                        // Closed by the go-to card opening in its place, the keys are
                        // the card's: it has taken them already.
                        Component.onDestruction: if (!root.workspace || root.workspace.goTo === null)
                                                     workspaceRoot.forceActiveFocus()
                    }
                }
            }

            // The go-to-time card while the workspace holds one, over quick play;
            // a press outside it dismisses it.
            Loader {
                anchors.fill: parent
                active: root.workspace.goTo !== null
                sourceComponent: Item {
                    // Closed, it gives the keys back to where they were.
                    readonly property bool modalLayer: true
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.AllButtons
                        onPressed: if (root.workspace.goTo) root.workspace.goTo.dismiss()
                        onWheel: (wheel) => { wheel.accepted = true }
                    }
                    Loader {
                        anchors.horizontalCenter: parent.horizontalCenter
                        // A fixed 96 px down, whatever the window's height.
                        y: 96
                        Component.onCompleted: setSource(Qt.resolvedUrl("GoToCard.qml"),
                                                         {goTo: Qt.binding(() => root.workspace.goTo)})
                        onLoaded: item.takeFocus()
                        // Closed by quick play opening in its place, the keys are the
                        // prompt's: it has taken them already.
                        Component.onDestruction: if (!root.workspace || root.workspace.quickPlay === null)
                                                     workspaceRoot.forceActiveFocus()
                    }
                }
            }

            // The queue modal while the workspace shows one: the queue view in a
            // frame over a scrim; a press on the scrim, or an Escape the view
            // leaves, closes it.
            Loader {
                anchors.fill: parent
                active: root.workspace.queuePopover !== null
                sourceComponent: Rectangle {
                    objectName: "workspace-queue-modal"
                    readonly property bool modalLayer: true
                    color: "#66000000"
                    Component.onCompleted: queueScope.forceActiveFocus()
                    Component.onDestruction: workspaceRoot.forceActiveFocus()
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.AllButtons
                        onPressed: (mouse) => {
                            if (mouse.button === Qt.LeftButton) root.workspace.toggleQueuePopover()
                        }
                        onWheel: (wheel) => { wheel.accepted = true }
                    }
                    Rectangle {
                        objectName: "workspace-queue-frame"
                        anchors.centerIn: parent
                        width: 640
                        height: 520
                        radius: 6
                        color: Theme.bgMenuRaw
                        border.width: 1
                        border.color: Theme.borderLight
                        // Presses the view leaves stop here, short of the scrim.
                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.AllButtons
                            onWheel: (wheel) => { wheel.accepted = true }
                        }
                        FocusScope {
                            id: queueScope
                            anchors.fill: parent
                            anchors.margins: 1
                            clip: true
                            Keys.onEscapePressed: root.workspace.toggleQueuePopover()
                            Loader {
                                anchors.fill: parent
                                focus: true
                                Component.onCompleted: setSource(root.workspace.queuePopoverSource,
                                                                 {panel: root.workspace.queuePopover})
                            }
                        }
                    }
                }
            }

            WorkspaceDropOverlay {
                anchors.fill: parent
                workspace: root.workspace
                underneath: content
            }

            ToastStackView {
                anchors.fill: parent
            }

            Item {
                objectName: menubarController.hidden ? "menubar-reveal" : "menubar-inline"
                width: parent.width
                height: 30
                visible: menubarController.revealed
                HoverHandler {
                    onHoveredChanged: if (menubarController.hidden)
                                          menubarController.revealHovered(hovered)
                }
                MenubarView {
                    id: menubarView
                    anchors.fill: parent
                    controller: menubarController
                    floating: menubarController.hidden
                }
            }
            // The menus' popups are made the first time one opens (then kept):
            // a window opens with none, and they are many items.
            Loader {
                anchors.fill: parent
                active: false
                readonly property bool wanted: menubarController.openMenu >= 0
                                               || menubarController.rootListOpen
                onWantedChanged: if (wanted) active = true
                Component.onCompleted: setSource(Qt.resolvedUrl("MenubarPopups.qml"),
                                                 {controller: menubarController, bar: menubarView})
            }
        }

        ResizeHandles {}
    }
}
