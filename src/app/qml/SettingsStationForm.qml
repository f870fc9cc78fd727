import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The add form: address, name and Add; Enter in either field adds.
RowLayout {
    // The settings window's item this element draws: its roles and extras.
    required property var host
    spacing: 8
    LineInput {
        id: stationUrl
        objectName: "field:" + host.extra.urlField
        Layout.fillWidth: true
        width: 200
        placeholder: host.extra.urlPlaceholder
        text: host.extra.url
        onEdited: (t) => host.settings.setField(host.extra.urlField, t)
        onAccepted: host.settings.press(host.itemKey, "submit")
        property string kept: host.extra.url
        onKeptChanged: if (text !== kept) text = kept
    }
    LineInput {
        id: stationName
        objectName: "field:" + host.extra.nameField
        Layout.preferredWidth: 180
        width: 180
        placeholder: host.extra.namePlaceholder
        text: host.extra.name
        onEdited: (t) => host.settings.setField(host.extra.nameField, t)
        onAccepted: host.settings.press(host.itemKey, "submit")
        property string kept: host.extra.name
        onKeptChanged: if (text !== kept) text = kept
    }
    SmallButton {
        objectName: "add-station"
        label: host.extra.button.label
        icon: host.extra.button.icon
        disabled: !host.extra.button.enabled
        opacity: disabled ? 0.5 : 1
        onActivated: if (!disabled) host.settings.press(host.itemKey, "add")
    }
}
