import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The settings window's one confirmation over its whole content: a 40 %
// black layer holding the card with the title, the body and the buttons
// (Cancel first). Escape cancels; Enter confirms when one button confirms.
Rectangle {
    id: confirmLayer
    property var settings: null
    readonly property var view: settings ? settings.confirm : ({})
    readonly property bool shown: view.title !== undefined

    objectName: "settings-confirm"
    visible: shown
    color: "#66000000"
    focus: shown
    onShownChanged: if (shown) forceActiveFocus()
    // Tab goes round the card's buttons, never to the page behind.
    KeyContext.modal: true

    Keys.onPressed: (event) => {
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier) return
        if (event.key === Qt.Key_Escape) {
            confirmLayer.settings.cancelConfirm()
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = confirmLayer.settings.confirmEnter()
        }
    }
    MouseArea {
        // The page under the layer takes no pointer while it shows.
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => { wheel.accepted = true }
    }

    DialogFrame {
        id: card
        anchors.centerIn: parent
        // Wide enough for its buttons, whose labels differ by language and
        // font size; the window bounds it.
        width: Math.min(confirmLayer.width - 24,
                        Math.max(confirmLayer.view.wide ? 380 : 320, buttonRow.implicitWidth + 26))
        bodyId: "settings-confirm-body"
        ColumnLayout {
            width: card.width - 26
            spacing: 12
            Text {
                objectName: "confirm-title"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: confirmLayer.view.title !== undefined ? confirmLayer.view.title : ""
                wrapMode: Text.Wrap
                color: Theme.text
                font.pixelSize: Theme.fontPx
                font.weight: Font.DemiBold
            }
            LayoutRepeater {
                model: confirmLayer.view.lines !== undefined ? confirmLayer.view.lines : []
                Text {
                    textFormat: Text.PlainText
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    wrapMode: Text.Wrap
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.875
                }
            }
            Text {
                objectName: "confirm-body"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: confirmLayer.view.body !== undefined ? confirmLayer.view.body : ""
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.875
            }
            LayoutRepeater {
                model: confirmLayer.view.after !== undefined ? confirmLayer.view.after : []
                Text {
                    textFormat: Text.PlainText
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    wrapMode: Text.Wrap
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.875
                }
            }
            // The kit's hint line: the key names as chips, wrapping between words.
            HintLine {
                objectName: "confirm-hint"
                Layout.fillWidth: true
                visible: confirmLayer.view.hint !== undefined
                fontPx: Theme.fontPx * 0.75
                segments: (confirmLayer.view.hint !== undefined ? confirmLayer.view.hint : [])
                          .map((part) => part.chip ? {key: part.text} : {text: part.text})
            }
            LayoutRepeater {
                model: confirmLayer.view.closing !== undefined ? confirmLayer.view.closing : []
                Text {
                    textFormat: Text.PlainText
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    wrapMode: Text.Wrap
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.875
                }
            }
        }
        footer: Row {
            id: buttonRow
            spacing: 8
            Repeater {
                model: confirmLayer.view.buttons !== undefined ? confirmLayer.view.buttons : []
                DialogButton {
                    required property var modelData
                    label: modelData.label
                    primary: modelData.primary
                    // The root by an id of its own: inside a button, "layer" is the
                    // button's own layer property.
                    onActivated: modelData.choice < 0 ? confirmLayer.settings.cancelConfirm()
                                                      : confirmLayer.settings.confirmChoice(modelData.choice)
                }
            }
        }
    }
}
