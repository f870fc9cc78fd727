import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A row's buttons side by side, each pressed through the controller.
Row {
    id: rowButtons
    // The settings item this row draws: its roles, its controller and menus.
    required property var host
    spacing: 8
    Repeater {
        model: host.buttons
        SmallButton {
            required property var modelData
            objectName: modelData.id
            label: modelData.label
            icon: modelData.icon
            disabled: !modelData.enabled
            onActivated: host.settings.press(host.itemKey, modelData.id)
        }
    }
}
