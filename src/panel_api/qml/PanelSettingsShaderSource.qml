import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The panel shader's source row: the picker of where its code comes from,
// the row's buttons, and the form that saves the code under a name.
Column {
    id: shaderSource
    // The settings item this row draws: its roles, its controller and menus.
    required property var host
    spacing: 12
    SettingRow {
        width: parent.width
        label: host.label
        description: host.description === undefined ? undefined : host.description
        SelectButton {
            id: pickField
            objectName: "panel-shader-source"
            label: host.menuLabel
            muted: host.muted
            selected: host.menuOpen
            onPressed: host.openMenu(pickField, "panel-shader-source")
        }
    }
    Loader {
        active: host.buttons.length > 0
        visible: active
        sourceComponent: Component { PanelSettingsRowButtons { host: shaderSource.host } }
    }
    Column {
        objectName: "shader-save-form"
        visible: host.form !== undefined && host.form !== null
        width: parent.width
        spacing: 2
        RowLayout {
            width: parent.width
            spacing: 8
            Rectangle {
                Layout.fillWidth: true
                height: 24
                radius: 6
                color: Theme.bgInput
                border.width: 1
                border.color: nameInput.activeFocus ? Theme.accent : Theme.border
                TextInput {
                    selectionColor: Theme.accent
                    selectedTextColor: Theme.textOnAccent
                    activeFocusOnTab: true
                    id: nameInput
                    objectName: "shader-save-name"
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    color: Theme.text
                    selectByMouse: true
                    font.pixelSize: Theme.fontPx * 0.8125
                    text: host.form ? host.form.text : ""
                    onTextEdited: host.settings.setText(host.itemKey, text)
                }
            }
            SmallButton {
                objectName: host.form ? host.form.id : ""
                label: host.form ? host.form.label : ""
                icon: host.form ? host.form.icon : ""
                onActivated: host.settings.press(host.itemKey, host.form.id)
            }
        }
        Text {
            objectName: "shader-save-hint"
            textFormat: Text.PlainText
            width: parent.width
            text: host.form ? host.form.hint : ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
            wrapMode: Text.Wrap
        }
    }
}
