import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The framed surface of a self-drawn panel body: its typeface, padding,
// per-side borders in the border colour of the panel's scope, rounded
// corners, a margin around it all, and optionally a drag area that moves the
// window.
Item {
    id: surface
    default property alias content: inner.data
    property var padding: [0, 0, 0, 0]
    property var border: [0, 0, 0, 0]
    property var margin: [0, 0, 0, 0]
    property real rounding: 0
    property bool drag: false
    property string font: ""
    readonly property var plan: PanelSurfaces.plan({padding: padding, border: border, margin: margin,
                                                     rounding: rounding, drag: drag, font: font})

    objectName: "panel-surface"

    Item {
        id: framed
        objectName: "surface-frame"
        anchors.fill: parent
        anchors.topMargin: surface.plan.margin[0]
        anchors.rightMargin: surface.plan.margin[1]
        anchors.bottomMargin: surface.plan.margin[2]
        anchors.leftMargin: surface.plan.margin[3]

        // The text inside is set in the surface's family, when it has one.
        FontScope {
            id: inner
            objectName: "surface-content"
            family: surface.plan.font
            anchors.fill: parent
            anchors.topMargin: surface.plan.padding[0]
            anchors.rightMargin: surface.plan.padding[1]
            anchors.bottomMargin: surface.plan.padding[2]
            anchors.leftMargin: surface.plan.padding[3]
        }
        // Equal sides draw as one rounded outline; differing ones as strips.
        readonly property bool even: surface.plan.border[0] === surface.plan.border[1]
                                     && surface.plan.border[1] === surface.plan.border[2]
                                     && surface.plan.border[2] === surface.plan.border[3]
        Rectangle {
            objectName: "surface-border"
            visible: surface.plan.bordered && framed.even
            anchors.fill: parent
            color: "transparent"
            radius: surface.plan.radius
            border.width: surface.plan.border[0]
            border.color: Theme.border
        }
        Repeater {
            model: surface.plan.bordered && !framed.even ? 4 : 0
            delegate: Rectangle {
                required property int index
                objectName: ["surface-border-top", "surface-border-right", "surface-border-bottom",
                             "surface-border-left"][index]
                color: Theme.border
                visible: surface.plan.border[index] > 0
                x: index === 1 ? framed.width - surface.plan.border[1] : 0
                y: index === 2 ? framed.height - surface.plan.border[2] : 0
                width: index === 1 || index === 3 ? surface.plan.border[index] : framed.width
                height: index === 0 || index === 2 ? surface.plan.border[index] : framed.height
            }
        }
    }
    MouseArea {
        // The outer layer moves the window when a margin wraps the surface.
        anchors.fill: surface.plan.drag === "outer" ? surface : framed
        enabled: surface.plan.drag !== "none"
        cursorShape: Qt.OpenHandCursor
        property point start
        property bool armed: false
        onPressed: (mouse) => { start = Qt.point(mouse.x, mouse.y); armed = true }
        onPositionChanged: (mouse) => {
            if (armed && (Math.abs(mouse.x - start.x) >= 6 || Math.abs(mouse.y - start.y) >= 6)) {
                armed = false
                FrameLook.startMove(Window.window)
            }
        }
        onReleased: armed = false
    }
}
