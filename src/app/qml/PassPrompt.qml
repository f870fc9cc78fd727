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
    // Closed, the window gives the keys back to where they were.
    readonly property bool modalLayer: true

    Keys.onPressed: (event) => {
        // The keypad's Enter carries the keypad flag, which no one holds down.
        if ((event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier) return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            // Only from the layer itself: an Enter a control inside left
            // (the slider's) confirms nothing.
            if (layer.Window.activeFocusItem !== layer) return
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
            // The scope switch: a tab stop that Space or Enter flips, as a
            // click anywhere on it does.
            FocusControl {
                objectName: "pass-scope"
                visible: layer.prompt !== null && layer.prompt.showScope
                width: parent.width
                height: scopeRow.implicitHeight
                onActivated: layer.prompt.toggleScope()
                RowLayout {
                    id: scopeRow
                    width: parent.width
                    spacing: 8
                    CheckBoxMark {
                        objectName: "pass-scope-box"
                        ticked: layer.prompt !== null && layer.prompt.scopeAll
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: layer.prompt ? layer.prompt.scopeLabel : ""
                        color: Theme.text
                        font.pixelSize: Theme.fontPx
                        wrapMode: Text.Wrap
                    }
                }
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
