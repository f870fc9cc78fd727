import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The pass prompt over its host window: a dimming layer with the card in the
// middle. Enter confirms and Escape cancels (no modifier held).
Item {
    id: layer
    property var prompt: null

    objectName: "pass-prompt"
    anchors.fill: parent
    visible: prompt !== null && prompt.open
    focus: visible
    onVisibleChanged: if (visible) forceActiveFocus()
    // Tab goes round the prompt's own controls, never to the panels behind.
    KeyContext.modal: true

    Keys.onPressed: (event) => {
        // The keypad's Enter carries the keypad flag, which no one holds down.
        if ((event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier) return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            prompt.confirm()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            prompt.cancel()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0x66 / 255)
        // Nothing under the layer is reachable, nor hovered or scrolled.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (wheel) => { wheel.accepted = true }
        }
    }

    // The kit's dialog frame: the theme's own solid menu background, so the
    // rows behind never show through a translucent window.
    DialogFrame {
        id: card
        objectName: "pass-prompt-card"
        bodyId: "pass-prompt-body"
        anchors.centerIn: parent
        width: Math.min(400, layer.width - 24)
        maximumHeight: layer.height - 24

        Column {
            id: body
            width: card.width - 26
            spacing: 10
            Text {
                objectName: "pass-prompt-title"
                textFormat: Text.PlainText
                width: parent.width
                text: layer.prompt ? layer.prompt.title : ""
                color: Theme.textBright
                font.pixelSize: Theme.fontPx * 1.15
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "pass-prompt-text"
                textFormat: Text.PlainText
                width: parent.width
                text: layer.prompt ? layer.prompt.body : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx
                wrapMode: Text.Wrap
            }
            RowLayout {
                objectName: "pass-workers"
                visible: layer.prompt !== null && layer.prompt.showWorkers
                width: parent.width
                spacing: 12
                Text {
                    textFormat: Text.PlainText
                    text: layer.prompt ? layer.prompt.workersLabel : ""
                    color: Theme.text
                    font.pixelSize: Theme.fontPx
                }
                SliderStrip {
                    objectName: "pass-workers-slider"
                    fill: true
                    readonly property int span: layer.prompt ? Math.max(1, layer.prompt.maxWorkers - 1) : 1
                    fraction: layer.prompt ? (layer.prompt.workers - 1) / span : 0
                    step: 1 / span
                    onMoved: (position) => layer.prompt.setWorkersFraction(position)
                }
                Text {
                    objectName: "pass-workers-value"
                    textFormat: Text.PlainText
                    text: layer.prompt ? layer.prompt.workers : ""
                    color: Theme.text
                    font.pixelSize: Theme.fontPx
                }
            }
            RowLayout {
                objectName: "pass-scope"
                visible: layer.prompt !== null && layer.prompt.showScope
                width: parent.width
                spacing: 8
                Rectangle {
                    objectName: "pass-scope-box"
                    width: 16
                    height: 16
                    radius: 4
                    color: layer.prompt && layer.prompt.scopeAll ? Theme.accent : Theme.bgInput
                    border.color: Theme.border
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        visible: layer.prompt !== null && layer.prompt.scopeAll
                        text: "✓"
                        color: Theme.textOnAccent
                        font.pixelSize: 12
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: layer.prompt ? layer.prompt.scopeLabel : ""
                    color: Theme.text
                    font.pixelSize: Theme.fontPx
                    wrapMode: Text.Wrap
                }
                TapHandler { onTapped: layer.prompt.toggleScope() }
            }
            Text {
                objectName: "pass-estimate"
                textFormat: Text.PlainText
                width: parent.width
                text: layer.prompt ? layer.prompt.estimateText : ""
                color: layer.prompt && layer.prompt.estimateAmber ? Theme.warningText : Theme.textFaint
                font.pixelSize: Theme.fontPx
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "pass-blocked-note"
                textFormat: Text.PlainText
                visible: text.length > 0
                width: parent.width
                text: layer.prompt ? layer.prompt.blockedNote : ""
                color: Theme.warningText
                font.pixelSize: Theme.fontPx
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "pass-kanji-note"
                textFormat: Text.PlainText
                visible: text.length > 0
                width: parent.width
                text: layer.prompt ? layer.prompt.kanjiNote : ""
                color: Theme.warningText
                font.pixelSize: Theme.fontPx
                wrapMode: Text.Wrap
            }
            DialogIconButton {
                objectName: "pass-estimate-button"
                visible: layer.prompt !== null && layer.prompt.estimateButton.length > 0
                label: layer.prompt ? layer.prompt.estimateButton : ""
                icon: "icons/gauge.svg"
                disabled: !(layer.prompt !== null && layer.prompt.estimateEnabled)
                onActivated: layer.prompt.estimate()
            }
        }

        footer: Item {
            objectName: "pass-prompt-footer"
            width: card.width - 26
            implicitHeight: buttons.implicitHeight
            Row {
                id: buttons
                anchors.right: parent.right
                spacing: 8
                DialogButton {
                    objectName: "pass-cancel"
                    label: layer.prompt ? layer.prompt.cancelLabel : ""
                    onActivated: layer.prompt.cancel()
                }
                DialogButton {
                    objectName: "pass-confirm"
                    primary: true
                    label: layer.prompt ? layer.prompt.confirmLabel : ""
                    disabled: !(layer.prompt !== null && layer.prompt.confirmEnabled)
                    onActivated: layer.prompt.confirm()
                }
            }
        }
    }
}
