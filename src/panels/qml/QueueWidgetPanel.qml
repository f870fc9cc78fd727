import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Zyv.Kit

// The queue widget: a list icon with a badge counting the upcoming entries;
// hovering shows the next twelve in a card at most 280 px wide, a click
// brings the queue into view.
Rectangle {
    id: view
    property var panel
    objectName: "queue-widget-panel"
    color: Theme.ground(Theme.bgRoot)
    // The badge stands 6 px above the icon; a short panel must not cut it.
    clip: false

    readonly property int upcoming: panel ? panel.upcoming : 0

    Item {
        id: area
        objectName: "queue-widget"
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        // A tab stop that Enter or Space presses as a click does, so the
        // queue comes into view without the pointer too.
        activeFocusOnTab: !!view.panel && view.panel.openOnClick
        KeyContext.context: "FocusedControl"
        Keys.onPressed: (event) => {
            if (view.panel && view.panel.openOnClick
                    && Elements.activates(event.key, event.modifiers)) {
                area.open()
                event.accepted = true
            } else {
                event.accepted = false
            }
        }

        function open() {
            if (!view.panel || !view.panel.openOnClick) return
            // The card would stand over the queue the press opens.
            gate.dismiss()
            view.panel.click(view.Window.window)
        }

        Item {
            id: holder
            anchors.centerIn: parent
            width: 16
            height: 16
            Icon {
                objectName: "icon"
                anchors.fill: parent
                path: "icons/list-music.svg"
                size: 16
                color: view.upcoming > 0 ? Theme.text : Theme.textMuted
            }
            Rectangle {
                objectName: "badge"
                visible: view.upcoming > 0
                x: 10
                y: -6
                height: 12
                width: Math.max(height, count.implicitWidth + 8)
                radius: height / 2
                color: Theme.accent
                Text {
                    id: count
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: view.panel ? view.panel.badge : ""
                    color: Theme.textOnAccent
                    font.pixelSize: 9
                    lineHeight: 12
                    lineHeightMode: Text.FixedHeight
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            enabled: true
            cursorShape: view.panel && view.panel.openOnClick ? Qt.PointingHandCursor : Qt.ArrowCursor
            // Acts as the button goes down, as every panel button does.
            onPressed: {
                if (!view.panel || !view.panel.openOnClick) return
                area.forceActiveFocus(Qt.MouseFocusReason)
                FocusVisible.hide()
                area.open()
            }
            onContainsMouseChanged: if (containsMouse && view.upcoming > 0) card.model = view.panel.card()
            CardGate {
                id: gate
                hovered: mouse.containsMouse
            }
        }

        FocusRing {
            focused: area.activeFocus
        }
    }

    // The hover card, drawn above the window's content while the pointer
    // rests on the widget and entries are upcoming.
    Rectangle {
        id: card
        objectName: "queue-tooltip"
        property var model: ({rows: [], more: "", heading: ""})
        parent: view.Window.window ? view.Window.window.contentItem : view
        visible: gate.allowed && view.upcoming > 0
        z: 1000
        width: Math.min(280, column.implicitWidth + 16)
        height: column.implicitHeight + 16
        x: place.spot.x
        y: place.spot.y
        WidgetCardPlace {
            id: place
            drawing: holder
            layer: card.parent
            cardWidth: card.width
            cardHeight: card.height
            shown: card.visible
        }
        radius: 6
        color: Theme.bgMenuRaw
        border.width: 1
        border.color: Theme.border
        // Below the card's own fill, as every hover card's shadow is.
        KitShadow {
            objectName: "queue-tooltip-shadow"
            z: -1
            radius: 6
        }
        Column {
            id: column
            x: 8
            y: 8
            width: 264
            spacing: 4
            Text {
                textFormat: Text.PlainText
                text: card.model.heading || ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
            }
            Repeater {
                model: card.model.rows || []
                delegate: RowLayout {
                    required property var modelData
                    width: column.width
                    spacing: 8
                    Text {
                        objectName: "tooltip-title"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: modelData.title
                        elide: Text.ElideRight
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: modelData.artist.length > 0
                        Layout.maximumWidth: 110
                        text: modelData.artist
                        elide: Text.ElideRight
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
            }
            Text {
                objectName: "tooltip-more"
                textFormat: Text.PlainText
                visible: (card.model.more || "").length > 0
                text: card.model.more || ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
            }
        }
    }
}
