import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A labelled row of text inputs and buttons. Typing reaches the window as
// "field\ntext"; Enter and leaving a field commit it. A masked input draws
// its text hidden; one given no text shows whether a secret is stored.
Column {
    // The settings window's item this element draws: its roles and extras.
    required property var host
    spacing: 2
    SettingRow {
        id: inputsLine
        width: parent.width
        label: host.label
        description: host.description === undefined || host.description === null
                     ? undefined : host.description
        // The fields and buttons side by side while the row has room,
        // wrapping under each other when it has not (two import
        // buttons in German ran off the row's left end).
        Flow {
            spacing: 8
            readonly property real natural: {
                let sum = 0
                for (let i = 0; i < children.length; ++i)
                    if (children[i].visible && children[i].width > 0)
                        sum += children[i].width + spacing
                return Math.max(0, sum - spacing)
            }
            width: Math.min(natural, inputsLine.width)
            // By count: a rebuild while typing keeps the inputs.
            Repeater {
                model: host.extra.inputs !== undefined ? host.extra.inputs.length : 0
                LineInput {
                    id: input
                    required property int index
                    readonly property var spec: (host.extra && host.extra.inputs
                                                 && host.extra.inputs[index]) || ({})
                    objectName: "input:" + (spec.id || "")
                    width: spec.width || 240
                    echoMode: spec.masked ? TextInput.Password : TextInput.Normal
                    placeholder: spec.stored ? "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"
                                             : (spec.placeholder || "")
                    Component.onCompleted: text = spec.text || ""
                    onEdited: (t) => host.settings.setText(host.itemKey, spec.id + "\n" + t)
                    onAccepted: host.settings.press(host.itemKey, "commit:" + spec.id)
                    onInputFocusChanged: if (!inputFocus)
                        host.settings.press(host.itemKey, "commit:" + spec.id)
                }
            }
            // By count too: a button made anew on each rebuild (a test that
            // disables it while it runs) came after the row was measured
            // and wrapped under the field.
            Repeater {
                model: host.extra.buttons !== undefined ? host.extra.buttons.length : 0
                // As tall as a field beside it, so the button sits centred.
                Item {
                    required property int index
                    readonly property var modelData: host.extra.buttons[index] || ({})
                    width: inputButton.width
                    height: host.extra.inputs !== undefined && host.extra.inputs.length > 0
                            ? Math.max(inputButton.height, 26) : inputButton.height
                    SmallButton {
                        id: inputButton
                        anchors.verticalCenter: parent.verticalCenter
                        label: modelData.label
                        icon: modelData.icon
                        disabled: !modelData.enabled
                        opacity: modelData.dimmed === true ? 0.5 : 1
                        onActivated: host.settings.press(host.itemKey, modelData.id)
                    }
                }
            }
        }
    }
    Text {
        objectName: "input-hint"
        textFormat: Text.PlainText
        width: parent.width
        visible: host.extra.hint !== undefined
        text: visible ? host.extra.hint : ""
        wrapMode: Text.Wrap
        color: Theme.textFaint
        font.pixelSize: host.small
    }
    Text {
        objectName: "input-note"
        textFormat: Text.PlainText
        width: parent.width
        visible: host.extra.note !== undefined
        text: visible ? host.extra.note : ""
        wrapMode: Text.Wrap
        color: host.toneColor(host.extra.noteTone)
        font.pixelSize: host.small
    }
}
