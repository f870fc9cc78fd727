import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The health widget: an activity icon and the share of tracks whose counted
// tags are complete. Hovering shows the missing counts per tag; a click
// opens the library health window while the option is on.
Rectangle {
    id: view
    property var panel
    objectName: "health-widget-panel"
    color: Theme.ground(Theme.bgRoot)

    readonly property color tone: panel && panel.hasTracks ? Theme.text : Theme.textMuted

    Item {
        id: body
        objectName: "health-widget"
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        // A tab stop that Enter or Space presses as a click does.
        activeFocusOnTab: !!view.panel && view.panel.openOnClick
        KeyContext.context: "FocusedControl"
        Keys.onPressed: (event) => {
            if (view.panel && view.panel.openOnClick
                    && Elements.activates(event.key, event.modifiers)) {
                view.panel.click()
                event.accepted = true
            } else {
                event.accepted = false
            }
        }
        FocusRing {
            focused: parent.activeFocus
        }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 4
            Icon {
                objectName: "icon"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                path: "icons/activity.svg"
                size: 16
                color: view.tone
            }
            Text {
                objectName: "percent"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                visible: !!view.panel && view.panel.showPercent
                text: view.panel ? view.panel.percentText : ""
                color: view.tone
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.fontPx * 0.75
            }
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: view.panel && view.panel.openOnClick ? Qt.PointingHandCursor : Qt.ArrowCursor
            onPressed: if (view.panel) view.panel.click()
            // The card's rows are taken as it opens and stay while it is shown.
            CardGate {
                id: gate
                hovered: mouse.containsMouse
                onAllowedChanged: card.card = allowed && view.panel ? view.panel.hoverCard() : null
            }
        }
    }

    HoverCardView {
        id: card
        objectName: "health-tooltip"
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
