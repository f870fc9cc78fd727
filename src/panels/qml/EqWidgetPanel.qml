import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The equaliser widget: the icon with its band badge and spatial halo, and
// the response sparkline, in one centred row that takes the click.
Rectangle {
    id: view
    property var panel
    objectName: "eq-widget-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true
    readonly property bool on: panel ? panel.eqEnabled : false

    function roleColor(role) {
        if (role === "accent") return Theme.accent
        if (role === "text") return Theme.text
        return Theme.textMuted
    }

    Item {
        id: row
        objectName: "eq-widget"
        anchors.fill: parent
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 4
            Item {
                id: iconBlock
                objectName: "eq-icon-block"
                visible: !!view.panel && view.panel.showIcon
                width: 16
                height: 16
                Rectangle {
                    objectName: "eq-spatial-halo"
                    visible: !!view.panel && view.panel.spatial
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: 6
                    color: Kit.withAlpha(Theme.accent, 38 / 255)
                }
                Icon {
                    objectName: "eq-icon"
                    anchors.fill: parent
                    path: "icons/audio-lines.svg"
                    size: 16
                    color: view.roleColor(view.panel ? view.panel.iconRole : "")
                }
                Rectangle {
                    id: badge
                    objectName: "eq-badge"
                    visible: !!view.panel && view.panel.badgeCount > 0
                    x: 10
                    y: -6
                    width: badgeText.implicitWidth + 8
                    height: 12
                    radius: 9999
                    color: view.on ? Theme.accent : Kit.withAlpha(Theme.textMuted, 0.6)
                    Text {
                        id: badgeText
                        objectName: "eq-badge-text"
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: view.panel ? String(view.panel.badgeCount) : ""
                        color: Theme.readableTextOn(badge.color)
                        font.pixelSize: 9
                        lineHeight: 12
                        lineHeightMode: Text.FixedHeight
                    }
                }
            }
            Canvas {
                id: curve
                objectName: "eq-curve"
                visible: !!view.panel && view.panel.showCurve
                width: 44
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                property var area: view.panel ? view.panel.curveArea : []
                property var bands: view.panel ? view.panel.curveBands : []
                property real midY: view.panel ? view.panel.curveMidY : 8
                onAreaChanged: requestPaint()
                onBandsChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    if (bands.length === 0) return
                    ctx.fillStyle = Kit.withAlpha(Theme.textMuted, 68 / 255)
                    ctx.fillRect(0, Math.floor(midY), width, 1)
                    ctx.fillStyle = Kit.withAlpha(Theme.accent, view.on ? 0.2 : 20 / 255)
                    ctx.beginPath()
                    for (let i = 0; i < area.length; ++i) {
                        if (i === 0) ctx.moveTo(area[i].x, area[i].y)
                        else ctx.lineTo(area[i].x, area[i].y)
                    }
                    ctx.closePath()
                    ctx.fill()
                    ctx.fillStyle = view.on ? Theme.accent : Kit.withAlpha(Theme.accent, 0.4)
                    for (let b = 0; b < bands.length; ++b) {
                        const q = bands[b]
                        ctx.beginPath()
                        ctx.moveTo(q[0].x, q[0].y)
                        for (let k = 1; k < 4; ++k) ctx.lineTo(q[k].x, q[k].y)
                        ctx.closePath()
                        ctx.fill()
                    }
                }
            }
        }
        HoverHandler {
            id: hover
            cursorShape: view.panel && view.panel.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
        CardGate {
            id: gate
            hovered: hover.hovered
            onAllowedChanged: card.card = allowed && view.panel ? view.panel.hoverCard() : null
        }
        // An open card follows the equaliser (a click that switches it).
        Connections {
            target: view.panel ? view.panel : null
            function onDrawn() {
                if (gate.allowed) card.card = view.panel.hoverCard()
            }
        }
        TapHandler {
            acceptedButtons: Qt.LeftButton
            enabled: !!view.panel && view.panel.clickable
            onPressedChanged: if (pressed) view.panel.press()
        }
    }

    // Drawn in the window's top layer below the widget's drawing.
    HoverCardView {
        id: card
        parent: view.Window.window ? view.Window.window.contentItem : view
        z: 1000
        x: place.spot.x
        y: place.spot.y
        WidgetCardPlace {
            id: place
            drawing: content
            layer: card.parent
            cardWidth: card.width
            cardHeight: card.height
            shown: card.visible
        }
    }
}
