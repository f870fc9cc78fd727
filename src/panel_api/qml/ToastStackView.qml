import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The toasts of a window, 12 px from its bottom-right corner (or above the
// room its content keeps for a footer), newest lowest.
// Cards rise 24 px into place while fading in and slide 48 px to the right
// while fading out, 0.35 s each on an ease-out quintic curve.
Item {
    id: view
    objectName: "toast-stack"
    // Read again whenever a window's stack is made or goes.
    readonly property ToastStack stack: (ToastLayers.revision, ToastLayers.layer(view.Window.window))
    // Room kept free above the window's foot, where a footer has its buttons.
    property real clearance: 0

    Column {
        objectName: "toast-layer"
        visible: repeater.count > 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 12
        anchors.bottomMargin: 12 + view.clearance
        spacing: 8

        Repeater {
            id: repeater
            model: view.stack
            delegate: Item {
                id: slot
                required property int index
                required property var entryId
                required property string message
                required property string title
                required property string icon
                required property int kind
                required property bool sticky
                required property bool closing
                required property var actions

                // 0 → 1 over the entering or the exit animation.
                property real progress: 0
                readonly property real eased: 1 - Math.pow(1 - progress, 5)

                width: card.width
                height: card.height

                NumberAnimation {
                    id: run
                    target: slot
                    property: "progress"
                    from: 0
                    to: 1
                    duration: 350
                }
                Component.onCompleted: run.start()
                onClosingChanged: if (closing) { progress = 0; run.restart() }

                Rectangle {
                    id: card
                    objectName: "toast-" + slot.entryId
                    readonly property bool hovered: hover.hovered
                    x: slot.closing ? 48 * slot.eased : 0
                    y: slot.closing ? 0 : 24 * (1 - slot.eased)
                    opacity: slot.closing ? 1 - slot.eased : slot.eased
                    width: 380
                    height: body.implicitHeight + 24
                    radius: 6
                    color: Theme.bgMenuRaw
                    border.color: Theme.border
                    border.width: 1

                    KitShadow {
                        z: -1
                        radius: 6
                    }
                    HoverHandler {
                        id: hover
                        onHoveredChanged: if (view.stack) view.stack.setHovered(slot.entryId, hovered)
                    }

                    Column {
                        id: body
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 8

                        Column {
                            objectName: "toast-text"
                            width: parent.width - 24
                            spacing: 4
                            Row {
                                width: parent.width
                                spacing: 8
                                Icon {
                                    objectName: "toast-icon"
                                    path: slot.icon
                                    size: Theme.fontPx
                                    color: slot.kind === 1 ? Theme.fixedGreen
                                         : slot.kind === 2 ? Theme.fixedAmber
                                         : slot.kind === 3 ? Theme.fixedRed : Theme.textMuted
                                }
                                Text {
                                    objectName: "toast-headline"
                                    textFormat: Text.PlainText
                                    width: parent.width - Theme.fontPx - 8
                                    text: slot.title.length > 0 ? slot.title : slot.message
                                    color: Theme.textBright
                                    font.pixelSize: Theme.fontPx * 0.875
                                    wrapMode: Text.Wrap
                                }
                            }
                            Text {
                                objectName: "toast-message"
                                textFormat: Text.PlainText
                                visible: slot.title.length > 0
                                x: 24
                                width: parent.width - 24
                                text: slot.message
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.875
                                wrapMode: Text.Wrap
                            }
                        }
                        Flow {
                            objectName: "toast-actions"
                            visible: slot.actions.length > 0
                            x: 24
                            width: parent.width - 24
                            spacing: 8
                            Repeater {
                                model: slot.actions
                                delegate: SmallButton {
                                    required property int index
                                    required property var modelData
                                    objectName: "toast-action-" + index + "-" + slot.entryId
                                    label: modelData.label
                                    icon: modelData.icon
                                    onActivated: view.stack.runAction(slot.entryId, index)
                                }
                            }
                        }
                    }

                    IconButton {
                        objectName: "toast-close-" + slot.entryId
                        icon: "icons/close.svg"
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.topMargin: 8
                        anchors.rightMargin: 8
                        visible: slot.sticky || card.hovered
                        onActivated: view.stack.dismiss(slot.entryId)
                    }
                }
            }
        }
    }
}
