import QtQuick
import Zyv.Kit

// The theme toggle: one small button showing the theme a press switches
// to; it follows the palette, so a change made elsewhere shows at once.
Rectangle {
    id: view
    property var panel
    objectName: "theme-toggle-panel"
    color: Theme.ground(Theme.bgRoot)
    readonly property bool dark: !Theme.light
    // A tab stop with the focus ring that Enter or Space presses, as the
    // strip's other buttons.
    FocusControl {
        id: button
        objectName: "theme-toggle"
        width: 24
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        x: view.panel && view.panel.align === 1 ? (view.width - width) / 2
           : view.panel && view.panel.align === 2 ? view.width - width - 12 : 12
        Rectangle {
            objectName: "theme-toggle-hover"
            anchors.fill: parent
            radius: 6
            color: button.hovered ? Theme.bgControlHover : "transparent"
        }
        Icon {
            objectName: "theme-toggle-icon"
            anchors.centerIn: parent
            width: 14
            height: 14
            path: view.panel ? view.panel.iconFor(view.dark) : ""
            size: 14
            color: Theme.textMuted
        }
        onActivated: view.panel.press(view.dark)
        Tooltip {
            text: view.panel ? view.panel.tipFor(view.dark) : ""
            tipId: "theme-toggle"
        }
    }
}
