import QtQuick
import Zyv.Kit
import Zyv.Dock

// The dock toggles at one end of a tab bar: the left and bottom docks'
// before the tabs, framed, the right dock's after the menu button. Each end
// is a piece of its own, so Tab reaches its toggles where they read.
Item {
    id: toggles
    required property GroupView group
    required property TabStrip bar
    required property bool leading
    readonly property var entries: leading ? group.prefixToggles : group.suffixToggles
    x: leading ? bar.prefixX : bar.suffixAfterX
    height: bar.height
    width: entries.length > 0 ? row.implicitWidth + (leading ? 4 : 0) : 0

    Binding {
        target: toggles.bar
        property: toggles.leading ? "prefixWidth" : "suffixAfterWidth"
        value: toggles.width
    }

    Rectangle {
        visible: toggles.leading && toggles.entries.length > 0
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: Theme.border
    }
    Row {
        id: row
        anchors.centerIn: parent
        height: toggles.height
        Repeater {
            model: toggles.entries
            DockToggle { group: toggles.group }
        }
    }
}
