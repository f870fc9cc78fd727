import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The custom controls strip: the user's buttons 4 px apart, 8 px from the
// ends, placed by the panel's alignment; spacers and dividers share the
// free width. Each button is 6 px of padding around its 16 px icon.
Rectangle {
    id: view
    property var panel
    objectName: "controls-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    readonly property var entries: panel ? panel.entries : []
    // Each frame asks the states again: most application switches say
    // nothing when they move, but every one of them redraws something.
    Connections {
        target: view.Window.window
        function onAfterAnimating() { if (view.panel) view.panel.framed() }
    }
    readonly property bool grows: {
        for (const e of entries)
            if (e.kind !== "button") return true
        return false
    }

    // A colour token by name. Theme.token is a call, which a binding does not
    // follow; reading Theme.text ties the binding to every palette change.
    function ink(name) {
        void Theme.text
        return Theme.token(name)
    }

    RowLayout {
        id: row
        spacing: 4
        anchors.verticalCenter: parent.verticalCenter
        x: view.grows ? 8
           : view.panel && view.panel.align === 1 ? (view.width - width) / 2
           : view.panel && view.panel.align === 2 ? view.width - width - 8 : 8
        width: view.grows ? view.width - 16 : Math.min(implicitWidth, view.width - 16)

        // By count, each button reading its entry: a change of looks keeps
        // the buttons, so one under the pointer or pressed is not destroyed.
        LayoutRepeater {
            model: view.entries.length
            // A button is a tab stop that Enter or Space presses, as a press
            // of the pointer does; spacers and dividers take no focus.
            delegate: FocusControl {
                id: entry
                required property int index
                readonly property var modelData: view.entries[index] || ({})
                readonly property bool isButton: modelData.kind === "button"
                objectName: modelData.kind === "button" ? modelData.name : modelData.kind
                disabled: !isButton || !!modelData.disabled
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: !isButton
                Layout.preferredWidth: isButton ? 28 : 0
                Layout.preferredHeight: isButton ? 28 : (modelData.kind === "divider" ? 1 : 0)
                // Panel buttons act as the button goes down.
                onActivated: view.panel.click(entry.modelData.name, entry)

                Rectangle {
                    objectName: "background"
                    anchors.fill: parent
                    radius: entry.isButton ? 6 : 0
                    color: entry.modelData.kind === "divider" ? Theme.border
                           : entry.isButton && entry.hovered ? Theme.bgControl : "transparent"
                }
                Icon {
                    objectName: "icon"
                    visible: entry.isButton
                    anchors.centerIn: parent
                    path: entry.modelData.icon || ""
                    size: 16
                    color: entry.isButton ? view.ink(entry.modelData.color) : "transparent"
                }
                Tooltip {
                    text: entry.isButton ? entry.modelData.tip : ""
                    tipId: ""
                }
            }
        }
    }
}
