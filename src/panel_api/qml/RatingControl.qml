import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A track's rating: five stars with a hover preview, or a label beside
// twenty segments, by the rating style in force. A press sets the rating;
// pressing the value it has clears it.
Item {
    id: root
    // Plain values, so that literals may set them: QML takes no 64-bit
    // literals, and the controller holds them as 64-bit ids.
    property var key: 0
    property alias rating: control.rating
    property alias library: control.library
    property var trackId: -1
    readonly property RatingController controller: control
    // Read again when the theme refreshes after a settings change.
    readonly property int look: (Theme.bgControl, control.look)

    implicitWidth: look === 0 ? stars.implicitWidth : 140
    // The stars and segments take their colours from the control's Theme:
    // one for the control, where each piece naming Theme would get an
    // attached object of its own (they hold no text, so no font follows it).
    implicitHeight: 14

    RatingController {
        id: control
        key: root.key
        trackId: root.trackId
    }

    // Only the look in force is built: a table keeps a rating control on
    // every pooled row, where the other look would sit hidden.
    Loader {
        id: stars
        active: root.look === 0
        visible: active
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: Row {
            objectName: "rating-stars-" + control.key
            spacing: 1
            HoverHandler {
                onHoveredChanged: if (!hovered) control.pointerLeft(root.Window.window)
            }
            Repeater {
                model: 5
                // A star is its own pointer area, over what it draws.
                delegate: MouseArea {
                    id: star
                    required property int index
                    readonly property int slot: index + 1
                    // 0 preview, 1 dot, 2 filled, 3 outline. Read again on
                    // the theme's refresh after a settings change, so a
                    // switch of the dots shows on a control already drawn.
                    readonly property int kind: (control.rating, root.Theme.bgControl, control.slotKind(slot))
                    objectName: "rating-star-" + slot
                    width: 14
                    height: 14
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onPositionChanged: control.pointerOver(star.slot, root.Window.window)
                    onEntered: control.pointerOver(star.slot, root.Window.window)
                    onPressed: control.pressStar(star.slot)
                    Icon {
                        visible: star.kind !== 1
                        path: star.kind === 2 ? "icons/star-filled.svg" : "icons/star.svg"
                        size: 14
                        color: star.kind === 3 ? root.Theme.textFaint : root.Theme.accent
                    }
                    Rectangle {
                        visible: star.kind === 1
                        anchors.centerIn: parent
                        width: 3
                        height: 3
                        radius: 1.5
                        color: root.Theme.textFaint
                    }
                }
            }
        }
    }

    Loader {
        active: root.look === 1
        visible: active
        anchors.fill: parent
        sourceComponent: RowLayout {
            objectName: "rating-numeric"
            spacing: 8
            Text {
                objectName: "rating-label"
                textFormat: Text.PlainText
                Layout.preferredWidth: 24
                horizontalAlignment: Text.AlignRight
                text: control.label
                color: control.rating > 0 ? Theme.textMuted : Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.75
            }
            Row {
                id: bar
                Layout.fillWidth: true
                Layout.preferredHeight: 14
                Repeater {
                    model: 20
                    delegate: Item {
                        id: segment
                        required property int index
                        readonly property int k: index + 1
                        objectName: "rating-segment-" + k
                        width: bar.width / 20
                        height: 14
                        KitRect {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 3
                            color: (control.rating, control.segmentFilled(segment.k)) ? root.Theme.accent
                                                                                       : root.Theme.bgControl
                            topLeftRadius: segment.k === 1 ? 1.5 : 0
                            bottomLeftRadius: segment.k === 1 ? 1.5 : 0
                            topRightRadius: segment.k === 20 ? 1.5 : 0
                            bottomRightRadius: segment.k === 20 ? 1.5 : 0
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onPressed: control.pressSegment(segment.k)
                        }
                    }
                }
            }
        }
    }
}
