import QtQuick
import Zyv.Kit
import Zyv.Dock

// A dock toggle of a group's header, repeated from the group's toggle list:
// its entry is the model's map (a delegate with required properties gets no
// modelData of its own).
IconButton {
    id: toggle
    required property var modelData
    required property GroupView group
    readonly property var entry: modelData
    objectName: entry.id
    icon: entry.icon
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    onActivated: toggle.group.toggleDock(entry.side)
    Tooltip { text: I18n.t(toggle.entry.tip); tipId: "" }
}
