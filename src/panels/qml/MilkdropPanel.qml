import QtQuick
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Panels

// The MilkDrop panel: the frame canvas, the preset name in the corner while
// it shows, the overlay buttons (Previous, Next, Random and the star) while
// the pointer is on the panel, and the status message while the engine
// cannot draw or has no preset to draw. Hiding the view or its window
// pauses its renderer.
Rectangle {
    id: view
    property var panel
    objectName: "milkdrop-body"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    // A hidden or minimised window draws no frames, so the idle rule never
    // runs there: its panel counts as hidden and pauses too.
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
                                     && Window.visibility !== Window.Minimized
    onOnScreenChanged: if (view.panel) view.panel.set_shown(onScreen)
    // A click or Tab gives the panel the focus; with "run while focused" the
    // idle rule keeps it going then.
    activeFocusOnTab: true
    onActiveFocusChanged: if (view.panel) view.panel.set_focused(activeFocus)

    HoverHandler {
        onHoveredChanged: if (view.panel) view.panel.set_hovered(hovered)
    }

    // The frame shader for this window; empty where the scene draws no
    // shaders, and then the frame shows as the preset painted it.
    readonly property var gradeProgram: view.panel && view.Window.window
                                        ? view.panel.grade_program(view.Window.window) : ({})
    readonly property bool gradeReady: gradeProgram.fragment !== undefined

    VizCanvasItem {
        objectName: "milkdrop-canvas"
        anchors.fill: parent
        panel: view.panel
        // With no preset the engine draws only its idle logo: the status
        // says what to do instead. Still shown, so the panel goes on
        // rendering and finds the presets a new folder brings.
        opacity: view.panel && view.panel.noPresets ? 0 : 1
        // The colour treatment and the album tint: the canvas is drawn
        // through the frame shader while the grade changes anything.
        layer.enabled: view.gradeReady && !!view.panel && view.panel.graded
        layer.samplerName: "tex0"
        layer.effect: FrameGrade {
            objectName: "milkdrop-grade"
            program: view.gradeProgram
            signals0: view.panel ? view.panel.gradeSignals0 : Qt.vector4d(0, 0, 0, 0)
            signals1: view.panel ? view.panel.gradeSignals1 : Qt.vector4d(0, 0, 0, 0)
            signals2: view.panel ? view.panel.gradeSignals2 : Qt.vector4d(0, 0, 0, 0)
            signals3: view.panel ? view.panel.gradeSignals3 : Qt.vector4d(0, 0, 0, 0)
        }
        // Beside the canvas's own press, which it takes.
        TapHandler {
            onPressedChanged: if (pressed) view.forceActiveFocus(Qt.MouseFocusReason)
        }
    }

    Rectangle {
        objectName: "milkdrop-overlay-frame"
        anchors { left: parent.left; bottom: parent.bottom; margins: 12 }
        visible: overlay.text.length > 0
        width: overlay.implicitWidth + 16
        height: overlay.implicitHeight + 4
        radius: 6
        color: Theme.bgControl
        Text {
            id: overlay
            objectName: "milkdrop-overlay"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: view.panel ? view.panel.overlayText : ""
            color: Theme.text
            font.pixelSize: Theme.fontPx * 0.75
        }
    }

    Rectangle {
        objectName: "milkdrop-controls"
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        visible: view.panel !== undefined && view.panel !== null && view.panel.controlsShown
        // Still laid out while the pointer is away, only not seen.
        opacity: view.panel && view.panel.hovered ? 1 : 0
        width: buttons.implicitWidth + 4
        height: buttons.implicitHeight + 4
        radius: 6
        color: Theme.bgControl
        Row {
            id: buttons
            anchors.centerIn: parent
            spacing: 2
            IconButton {
                objectName: "milkdrop-previous"
                icon: "icons/skip-back.svg"
                onActivated: view.panel.previous()
            }
            IconButton {
                objectName: "milkdrop-next"
                icon: "icons/skip-forward.svg"
                onActivated: view.panel.next()
            }
            IconButton {
                objectName: "milkdrop-random"
                icon: "icons/shuffle.svg"
                onActivated: view.panel.random()
            }
            FocusControl {
                id: star
                objectName: "milkdrop-favorite"
                readonly property bool favorite: view.panel ? view.panel.currentFavorite : false
                implicitWidth: 22
                implicitHeight: 22
                disabled: !view.panel || !view.panel.hasCurrent
                opacity: disabled ? 0.5 : 1
                onActivated: view.panel.toggle_current_favorite()
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: !star.disabled && star.hovered ? Theme.bgControlHover : "transparent"
                }
                Icon {
                    objectName: "milkdrop-favorite-icon"
                    anchors.centerIn: parent
                    path: star.favorite ? "icons/star-filled.svg" : "icons/star.svg"
                    size: 14
                    color: star.favorite ? Theme.accent : Theme.text
                }
            }
        }
    }

    MilkdropStatus {
        anchors.fill: parent
        title: view.panel ? view.panel.statusTitle : ""
        detail: view.panel ? view.panel.statusDetail : ""
        action: view.panel ? view.panel.statusAction : ""
        onActivated: view.panel.add_installed_presets()
    }
}
