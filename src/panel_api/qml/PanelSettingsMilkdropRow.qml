import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A MilkDrop presets row: its title (the current preset's and the empty
// state's), the description, its lines (the first in the text colour)
// and its buttons; the saved roots give each line its own button.
Column {
    id: lines
    // The settings item this row draws: its roles, its controller and menus.
    required property var host
    readonly property bool paired: host.rowId === "milkdrop-roots"
    spacing: 6
    Text {
        textFormat: Text.PlainText
        width: parent.width
        visible: host.rowId === "milkdrop-current" || host.rowId === "milkdrop-empty"
        text: host.label
        color: Theme.text
        font.pixelSize: Theme.fontPx * 0.8125
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "note-description"
        textFormat: Text.PlainText
        width: parent.width
        visible: host.description !== undefined && host.description !== null
        text: visible ? host.description : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }
    Repeater {
        model: host.notes
        RowLayout {
            id: line
            required property string modelData
            required property int index
            readonly property var button: lines.paired && index < host.buttons.length
                                          ? host.buttons[index] : null
            width: lines.width
            spacing: 8
            Text {
                objectName: host.rowId + "-line-" + line.index
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: line.modelData
                color: line.index === 0 || lines.paired ? Theme.text : Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
                wrapMode: Text.Wrap
            }
            SmallButton {
                visible: line.button !== null
                objectName: line.button ? line.button.id : ""
                label: line.button ? line.button.label : ""
                icon: line.button ? line.button.icon : ""
                disabled: !line.button || !line.button.enabled
                onActivated: host.settings.press(host.itemKey, line.button.id)
            }
        }
    }
    Flow {
        width: parent.width
        spacing: 8
        Repeater {
            model: lines.paired ? host.buttons.slice(host.notes.length) : host.buttons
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
}
