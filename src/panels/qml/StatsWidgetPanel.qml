import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The statistics widget: the pie icon, the count of the chosen window and
// the change chip, centred; a press opens the statistics window while the
// panel says so, and resting on it shows the card of every window.
Rectangle {
    id: view
    property var panel
    objectName: "stats-widget-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    readonly property color countColour: panel && panel.hasCount ? Theme.text : Theme.textMuted
    readonly property color chipColour: !panel ? Theme.textFaint
                                        : panel.changeSign > 0 ? Theme.accent
                                        : panel.changeSign < 0 ? Theme.textMuted : Theme.textFaint

    Item {
        id: body
        objectName: "stats-widget"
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
            focused: body.activeFocus
        }

        RowLayout {
            id: content
            anchors.centerIn: parent
            spacing: 4
            Icon {
                objectName: "stats-icon"
                path: "icons/chart-pie.svg"
                size: 16
                color: view.countColour
            }
            Text {
                objectName: "stats-count"
                textFormat: Text.PlainText
                visible: !!view.panel && view.panel.showCount
                text: view.panel ? view.panel.countText : ""
                color: view.countColour
                font.pixelSize: Theme.fontPx * 0.75
                wrapMode: Text.NoWrap
            }
            RowLayout {
                objectName: "stats-change"
                visible: !!view.panel && view.panel.hasChange
                spacing: 2
                Icon {
                    objectName: "stats-change-icon"
                    path: view.panel ? view.panel.changeIcon : ""
                    size: 11
                    color: view.chipColour
                }
                Text {
                    objectName: "stats-change-text"
                    textFormat: Text.PlainText
                    visible: text.length > 0
                    text: view.panel ? view.panel.changeText : ""
                    color: view.chipColour
                    font.pixelSize: Theme.fontPx * 0.75
                    wrapMode: Text.NoWrap
                }
            }
        }

        MouseArea {
            objectName: "stats-click"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            cursorShape: view.panel && view.panel.openOnClick ? Qt.PointingHandCursor : Qt.ArrowCursor
            onPressed: if (view.panel) view.panel.click()
        }
        PanelHoverCard {
            below: content
            make: view.panel ? (owner) => view.panel.hoverCard(owner) : null
        }
    }
}
