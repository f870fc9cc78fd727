import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The output panel: a chip, a headline line or the full callout, by the
// panel's detail; coloured by the report's tone. Hovering the chip shows
// the headline and the reasons on a card.
Rectangle {
    id: view
    property var panel
    objectName: "output-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true
    readonly property int detail: panel ? panel.detail : 0
    readonly property int tone: panel ? panel.tone : 0

    Rectangle {
        id: chip
        objectName: "output-badge"
        visible: view.detail === 0
        anchors.centerIn: parent
        width: Math.min(chipText.implicitWidth + 16, view.width - 24)
        height: chipText.implicitHeight + 4
        radius: 6
        color: Theme.bgControl
        Text {
            id: chipText
            objectName: "output-badge-text"
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            verticalAlignment: Text.AlignVCenter
            text: view.panel ? view.panel.badge : ""
            // The signal colours fade on a light chip; their deep shades do not.
            color: Kit.toneTextOn(view.tone, Theme.textMuted, chip.color)
            font.pixelSize: Theme.fontPx * 0.75
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        HoverHandler {
            id: chipHover
        }
        CardGate {
            hovered: chipHover.hovered
            onAllowedChanged: card.card = allowed && view.panel ? view.panel.badgeCard() : null
        }
    }

    Text {
        objectName: "output-headline"
        textFormat: Text.PlainText
        visible: view.detail === 1
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: Math.max(0, view.width - 24)
        text: view.panel ? view.panel.headline : ""
        color: Kit.toneTextOn(view.tone, Theme.textMuted, view.color)
        font.pixelSize: Theme.fontPx
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    Flickable {
        objectName: "output-callout"
        visible: view.detail === 2
        x: 12
        width: Math.max(0, view.width - 24)
        height: Math.min(contentHeight, view.height - 24)
        anchors.verticalCenter: parent.verticalCenter
        contentWidth: width
        contentHeight: callout.implicitHeight
        clip: true
        Callout {
            id: callout
            width: parent.width
            tone: view.panel ? view.panel.tone : 0
            title: view.panel ? view.panel.headline : ""
            lines: view.panel ? view.panel.reasons : []
            inline: true
        }
    }

    onDetailChanged: card.card = null

    // Drawn in the window's top layer, under the chip and kept 8 px inside
    // the window, so the panel's clipping does not cut it.
    HoverCardView {
        id: card
        parent: view.Window.window ? view.Window.window.contentItem : view
        z: 1000
        readonly property point at: card.card ? chip.mapToItem(parent, 0, chip.height + 4)
                                              : Qt.point(0, 0)
        x: Math.max(8, Math.min(at.x, parent.width - width - 8))
        y: at.y + height + 8 > parent.height ? Math.max(8, at.y - chip.height - height - 8) : at.y
    }
}
