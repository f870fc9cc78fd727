import QtQuick
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Panels

// The waveform: the strip fills the panel; over it the time under the
// pointer, the bookmark and cue marks, and for a live stream the STREAMING
// badge (with a dashed centre line while the stream opens or reconnects).
Rectangle {
    id: view
    property var panel
    objectName: "waveform-panel"
    color: Theme.ground(Theme.bgMenu)
    clip: true

    readonly property var badge: panel ? panel.badge : ({})
    readonly property bool hasBadge: badge.text !== undefined

    function roleColor(role) {
        switch (role) {
        case "text_faint": return Theme.textFaint
        case "fixed_red": return Theme.fixedRed
        }
        return Theme.accent
    }

    // Always shown: it renders the panel, which decides the face; it paints
    // nothing unless the face is the canvas.
    VizCanvasItem {
        id: strip
        objectName: "waveform-strip"
        anchors.fill: parent
        panel: view.panel
    }

    Text {
        objectName: "waveform-unavailable"
        textFormat: Text.PlainText
        visible: !!view.panel && view.panel.face === 2
        anchors.centerIn: parent
        color: Theme.textFaint
        text: view.panel ? view.panel.unavailableText : ""
    }

    // A press seeks, and while it is held every move seeks again, so the
    // time under the pointer and the playhead follow a drag.
    MouseArea {
        id: hover
        objectName: "waveform-hover"
        anchors.fill: parent
        visible: !!view.panel && view.panel.seekable
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        onPressed: (mouse) => view.panel.pressStrip(mouse.x)
        onPositionChanged: (mouse) => {
            if (pressed) view.panel.pressStrip(mouse.x)
            if (view.panel) view.panel.pointerAt(mouse.x / Math.max(1, width), true)
        }
        onContainsMouseChanged: if (view.panel)
            view.panel.pointerAt(mouseX / Math.max(1, width), containsMouse)
    }

    Loader {
        active: !!view.panel && view.panel.seekable
        anchors.fill: parent
        sourceComponent: MarkOverlay { marks: view.panel ? view.panel.marks : null }
    }

    Rectangle {
        objectName: "waveform-hover-time"
        enabled: false  // shown only; presses go to the strip under it
        visible: (hover.containsMouse || hover.pressed) && hoverLabel.text.length > 0
                 && !(view.panel && view.panel.marks.onMark)
        x: Math.max(0, Math.min(hover.mouseX - width / 2, parent.width - width))
        y: Math.max(0, Math.min(hover.mouseY - height - 4, parent.height - height))
        z: 10
        width: hoverLabel.implicitWidth + 16
        height: hoverLabel.implicitHeight + 4
        radius: 6
        color: Theme.bgMenuRaw
        border.color: Theme.border
        Text {
            id: hoverLabel
            textFormat: Text.PlainText
            anchors.centerIn: parent
            font.pixelSize: Theme.fontPx * 0.875
            color: Theme.text
            text: {
                if (!view.panel || !(hover.containsMouse || hover.pressed)) return ""
                const f = Math.max(0, Math.min(1, hover.mouseX / Math.max(1, hover.width)))
                return view.panel.hoverText(f)
            }
        }
    }

    // 32 dashes across the middle while a stream opens or reconnects.
    Item {
        anchors.fill: parent
        visible: view.hasBadge && view.badge.dashes === true && width > 0 && height > 0
        opacity: view.hasBadge ? view.badge.dashOpacity : 1
        Repeater {
            model: 32
            delegate: Rectangle {
                required property int index
                x: index * view.width / 32
                y: view.height / 2 - 0.5
                width: 0.45 * view.width / 32
                height: 1
                color: view.roleColor(view.badge.dashRole)
                opacity: 0.6
            }
        }
    }

    Text {
        objectName: "waveform-streaming"
        textFormat: Text.PlainText
        visible: view.hasBadge
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 4
        anchors.rightMargin: 8
        font.pixelSize: Theme.fontPx * 0.75
        color: view.roleColor(view.badge.role)
        opacity: view.hasBadge ? view.badge.opacity : 1
        text: view.hasBadge ? view.badge.text : ""
    }
}
