import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The go-to-time card: the time input, the playing track's strip with its
// position and duration (or "Nothing is playing"), how the typed text reads,
// and the Enter hint. Escape dismisses; Enter goes when the time reads.
Rectangle {
    id: card
    property var goTo: null
    function takeFocus() { input.takeFocus() }
    // A press on the card that no control takes (the strip, a label) leaves
    // the keys in the input: the focus moves through the card and back, so
    // the window does not free them as after a press on a panel's ground.
    function keepKeys() {
        card.forceActiveFocus(Qt.MouseFocusReason)
        input.takeFocus()
    }

    objectName: "goto-card"
    width: 420
    height: column.implicitHeight
    radius: 6
    // The theme's own menu colour: solid over a translucent window.
    color: Theme.bgMenuRaw
    border.width: 1
    border.color: Theme.borderLight

    KitShadow {
        // Under the card, not over its edges.
        z: -1
        radius: 6
    }

    Keys.onEscapePressed: card.goTo.dismiss()

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: card.keepKeys()
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: input.height + 16
            LineInput {
                id: input
                objectName: "goto-input"
                x: 8
                y: 8
                width: parent.width - 16
                placeholder: card.goTo ? card.goTo.placeholder : ""
                onEdited: (t) => card.goTo.setText(t)
                onAccepted: card.goTo.submit()
                Keys.onEscapePressed: card.goTo.dismiss()
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.border
            }
        }

        Column {
            x: 12
            width: parent.width - 24
            topPadding: 10
            bottomPadding: 10
            spacing: 6

            Rectangle {
                id: strip
                objectName: "goto-strip"
                visible: card.goTo !== null && card.goTo.playing
                width: parent.width
                height: 24
                radius: 4
                color: Theme.bgControl
                Rectangle {
                    objectName: "goto-strip-fill"
                    width: parent.width * (card.goTo ? card.goTo.fraction : 0)
                    height: parent.height
                    radius: 4
                    color: Theme.accent
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onPressed: (mouse) => {
                        card.goTo.seekFraction(strip.width > 0 ? mouse.x / strip.width : 0)
                        card.keepKeys()
                    }
                }
                // The time under the pointer; presses go through to the strip.
                SeekHoverLayer {
                    id: hoverLayer
                    reach: 4
                    visible: duration > 0
                    duration: card.goTo ? card.goTo.duration : 0
                    function record() {
                        state.recordStrip(strip.mapToItem(null, 0, 0).x, strip.width)
                    }
                    onWidthChanged: record()
                    onVisibleChanged: record()
                    Component.onCompleted: record()
                }
                // Where the strip sits now, as the pointer comes over it.
                HoverHandler { onHoveredChanged: hoverLayer.record() }
            }
            Item {
                visible: strip.visible
                width: parent.width
                height: positionText.implicitHeight
                Text {
                    id: positionText
                    objectName: "goto-position"
                    textFormat: Text.PlainText
                    text: card.goTo ? card.goTo.positionText : ""
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.875
                }
                Text {
                    objectName: "goto-duration"
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    text: card.goTo ? card.goTo.durationText : ""
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.875
                }
            }
            Text {
                objectName: "goto-nothing-playing"
                textFormat: Text.PlainText
                visible: card.goTo !== null && !card.goTo.playing
                text: card.goTo ? card.goTo.nothingPlaying : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.875
            }
            Text {
                objectName: "goto-feedback"
                textFormat: Text.PlainText
                visible: text.length > 0
                width: parent.width
                elide: Text.ElideRight
                text: card.goTo ? card.goTo.feedback : ""
                color: card.goTo && card.goTo.readable ? Theme.textBright : Theme.errorText
                font.pixelSize: Theme.fontPx * 0.875
            }
            Row {
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: Kit.rowTexts("goto-hint-before").label
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.75
                }
                KeyChip {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Kit.rowTexts("goto-hint-key").label
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: Kit.rowTexts("goto-hint-after").label
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.75
                }
            }
        }
    }
}
