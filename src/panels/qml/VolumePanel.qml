import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The volume row: the configured pieces 8 px apart, 12 px from the ends,
// placed by the panel's alignment. The slider takes the free width between
// 80 and 200 px (no cap while stretching); the wheel anywhere steps it.
Rectangle {
    id: view
    property var panel
    objectName: "volume-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    readonly property var pieces: panel ? panel.pieces : []
    // Only a spacer or a stretching slider fills the panel; otherwise the
    // row keeps its natural width (the slider shrinking to 80 px when tight).
    readonly property bool grows: {
        const p = pieces
        return p.indexOf("spacer") >= 0 || (p.indexOf("slider") >= 0 && !!panel && panel.stretch)
    }

    RowLayout {
        id: row
        spacing: 8
        anchors.verticalCenter: parent.verticalCenter
        x: view.grows ? 12
           : view.panel && view.panel.align === 1 ? (view.width - width) / 2
           : view.panel && view.panel.align === 2 ? view.width - width - 12 : 12
        width: view.grows ? view.width - 24 : Math.min(implicitWidth, view.width - 24)

        LayoutRepeater {
            model: view.pieces
            delegate: Item {
                id: piece
                required property string modelData
                readonly property bool isSlider: modelData === "slider"
                readonly property bool isSpacer: modelData === "spacer"
                objectName: "volume-" + modelData
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: isSlider || isSpacer
                Layout.minimumWidth: isSlider ? 80 : isSpacer ? 0 : Layout.preferredWidth
                Layout.maximumWidth: isSlider && !(view.panel && view.panel.stretch) ? 200
                                     : isSlider || isSpacer ? Number.POSITIVE_INFINITY : Layout.preferredWidth
                Layout.preferredWidth: modelData === "icon" ? 24
                                       : modelData === "percent" ? (view.panel && view.panel.percentDb ? 64 : 40)
                                                                   * Theme.textScale
                                       : isSlider ? 200 : 0
                Layout.preferredHeight: isSlider ? 22 : 24

                // The mute button: a kit control (a tab stop that runs on a
                // press, Enter or Space).
                FocusControl {
                    id: muteButton
                    objectName: "mute"
                    visible: piece.modelData === "icon"
                    anchors.fill: parent
                    onActivated: view.panel.toggleMute()
                    Rectangle {
                        objectName: "background"
                        anchors.fill: parent
                        radius: 6
                        color: muteButton.hovered ? Theme.bgControlHover : "transparent"
                    }
                    Icon {
                        objectName: "icon"
                        anchors.centerIn: parent
                        path: view.panel ? view.panel.iconPath : ""
                        size: 16
                        color: view.panel && view.panel.muted ? Theme.textFaint : Theme.text
                    }
                }
                Tooltip {
                    text: piece.modelData === "icon" && view.panel ? view.panel.tooltip : ""
                    tipId: ""
                }
                SliderStrip {
                    visible: piece.isSlider
                    anchors.fill: parent
                    Layout.preferredWidth: 0
                    fraction: view.panel ? view.panel.fraction : 0
                    dimmed: view.panel ? view.panel.muted : false
                    onMoved: (position) => view.panel.setVolumeFraction(position)
                }
                // Its box keeps its width; where a panel too narrow for the
                // row cuts the box, the text ends in "…" at the panel's edge.
                Text {
                    objectName: "readout"
                    textFormat: Text.PlainText
                    visible: piece.modelData === "percent"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: Math.max(0, Math.min(parent.width, view.width - row.x - piece.x))
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    text: view.panel ? view.panel.readout : ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                }
            }
        }
    }

    // The wheel anywhere on the row; presses pass through to the pieces.
    WheelHandler {
        target: null
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (event) => view.panel.wheel(event.angleDelta.y, event.pixelDelta.y)
    }
}
