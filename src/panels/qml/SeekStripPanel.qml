import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Panels

// The seek strip: rows of pieces top to bottom; the row holding the strip
// takes the height left over. Times are muted labels; on a station the
// ending and duration pieces are the LIVE badge or the behind-live clock.
Item {
    id: view
    property var panel
    objectName: "seek-panel"
    clip: true

    readonly property bool live: panel ? (panel.mode === 2 || panel.mode === 3) : false

    function toneColor(tone) {
        switch (tone) {
        case "accent": return Theme.accent
        // The badge is a word: red deep enough to read on a light surface.
        case "fixed_red": return Theme.errorText
        }
        return Theme.textMuted
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 2
        visible: !!view.panel && view.panel.mode !== 0

        LayoutRepeater {
            model: view.panel ? view.panel.rows : []
            delegate: RowLayout {
                id: pieceRow
                required property var modelData
                readonly property bool holdsStrip: modelData.indexOf("strip") >= 0
                Layout.fillWidth: true
                Layout.fillHeight: holdsStrip
                spacing: 8

                Repeater {
                    model: pieceRow.modelData
                    delegate: Item {
                        id: piece
                        required property string modelData
                        readonly property bool isStrip: modelData === "strip"
                        readonly property bool isFiller: modelData === "spacer"
                        readonly property bool badge: view.live && (modelData === "duration"
                                                                   || (modelData === "ending" && !view.panel.behind))
                        readonly property bool behindClock: view.live && modelData === "ending" && view.panel.behind
                        objectName: badge ? (modelData === "ending" ? "transport-live-ending" : "transport-live-duration")
                                    : behindClock ? "transport-behind-clock" : "seek-" + modelData
                        Layout.fillWidth: isStrip || isFiller
                        Layout.fillHeight: isStrip
                        Layout.preferredWidth: isStrip || isFiller ? 0 : modelData === "divider" ? 1 : label.implicitWidth
                        Layout.preferredHeight: isStrip ? 24 : label.implicitHeight
                        Layout.minimumHeight: isStrip ? 8 : 0

                        Text {
                            id: label
                            textFormat: Text.PlainText
                            visible: !piece.isStrip && !piece.isFiller && piece.modelData !== "divider"
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: Theme.fontPx * 0.75
                            color: piece.badge ? view.toneColor(view.panel.liveBadge.tone) : Theme.textMuted
                            opacity: piece.badge ? view.panel.liveBadge.opacity : 1
                            text: !view.panel ? ""
                                  : piece.modelData === "elapsed" ? view.panel.elapsedText
                                  : piece.modelData === "ending" ? view.panel.endingText
                                  : piece.modelData === "duration" ? view.panel.durationText : ""
                            SequentialAnimation on opacity {
                                running: piece.badge && view.panel.liveBadge.pulse === true
                                loops: Animation.Infinite
                                // Half a sine each way: 0.45 to 1 and back in 1.6 s.
                                NumberAnimation { from: 1; to: 0.45; duration: 800; easing.type: Easing.InOutSine }
                                NumberAnimation { from: 0.45; to: 1; duration: 800; easing.type: Easing.InOutSine }
                            }
                        }
                        Tooltip {
                            tipId: ""
                            text: piece.behindClock ? I18n.t("transport-live-jump")
                                  : piece.badge && view.panel.liveBadge.tooltip ? view.panel.liveBadge.tooltip : ""
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: piece.badge || piece.behindClock
                            cursorShape: Qt.PointingHandCursor
                            onPressed: view.panel.goLive()
                        }
                        Rectangle {
                            visible: piece.modelData === "divider"
                            anchors.fill: parent
                            color: Theme.border
                        }
                        SeekStripItem {
                            id: strip
                            objectName: piece.isStrip ? "seek-strip" : ""
                            visible: piece.isStrip
                            anchors.fill: parent
                            panel: piece.isStrip ? view.panel : null
                            accent: Theme.accent
                            highlight: Theme.highlight
                            bgRoot: Theme.bgRoot
                            textMuted: Theme.textMuted
                        }
                        // The pointer over the strip: a press seeks there, and
                        // while it is held every move seeks again, so the time
                        // under the pointer and the playhead follow a drag.
                        MouseArea {
                            id: hover
                            objectName: !piece.isStrip ? "" : view.panel && view.panel.mode === 2 ? "shift-hover" : "seek-hover"
                            // It reaches 4 px past each end of the strip (into
                            // the row's gaps): a pointer there clamps to the
                            // ends, so the right edge shows the full duration.
                            readonly property real reach: 4
                            // The pointer's place along the strip, 0 to 1.
                            function fractionAt(x) {
                                return Math.max(0, Math.min(1, (x - reach) / Math.max(1, piece.width)))
                            }
                            visible: piece.isStrip
                            anchors.fill: parent
                            anchors.leftMargin: -reach
                            anchors.rightMargin: -reach
                            hoverEnabled: true
                            acceptedButtons: Qt.LeftButton
                            onPressed: (mouse) => view.panel.pressStrip(mouse.x - reach)
                            onPositionChanged: (mouse) => {
                                if (pressed) view.panel.pressStrip(mouse.x - reach)
                                if (view.panel) view.panel.pointerAt(fractionAt(mouse.x), true)
                            }
                            onContainsMouseChanged: if (view.panel)
                                view.panel.pointerAt(fractionAt(mouseX), containsMouse)
                        }
                        Loader {
                            active: piece.isStrip
                            visible: !!view.panel && view.panel.mode === 1
                            anchors.fill: parent
                            sourceComponent: MarkOverlay { marks: view.panel ? view.panel.marks : null }
                        }
                        // The tape's pointer, watched passively so the
                        // song slots above still take their own hover.
                        HoverHandler {
                            enabled: piece.isStrip && !!view.panel && view.panel.mode === 2
                            onPointChanged: view.panel.hoverTape(point.position.x, hovered)
                            onHoveredChanged: view.panel.hoverTape(point.position.x, hovered)
                        }
                        // One slot 16 px wide centred on each song's mark: a
                        // primary press goes to where the song began.
                        Repeater {
                            model: piece.isStrip && view.panel && view.panel.mode === 2 ? view.panel.songs : []
                            delegate: Item {
                                id: sslot
                                required property var modelData
                                objectName: "song-slot-" + modelData.index
                                readonly property real fraction: view.panel.songFractions[modelData.index] ?? 1
                                x: fraction * piece.width - 8
                                width: 16
                                height: piece.height
                                MouseArea {
                                    objectName: "song-mark-" + sslot.modelData.index
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onContainsMouseChanged: view.panel.hoverSong(sslot.modelData.index, containsMouse)
                                    onPressed: view.panel.pressSong(sslot.modelData.index)
                                }
                            }
                        }
                        // The hovered song's text, in place of the time
                        // under the pointer.
                        Rectangle {
                            id: songTip
                            readonly property var tip: piece.isStrip && view.panel ? view.panel.songTip : ({})
                            objectName: piece.isStrip ? "song-tip" : ""
                            visible: tip.text !== undefined
                            // Beside the mark, not over it: to its left
                            // when there is room, else to its right.
                            readonly property real markX: visible ? (view.panel.songFractions[tip.index] ?? tip.fraction) * piece.width : 0
                            x: markX - 10 - width >= 0 ? markX - 10 - width
                                                       : Math.min(markX + 10, Math.max(0, piece.width - width))
                            y: 0
                            z: 11
                            width: songText.implicitWidth + 12
                            height: songText.implicitHeight + 4
                            radius: 4
                            color: Theme.bgMenuRaw
                            border.color: Theme.border
                            Text {
                                id: songText
                                objectName: piece.isStrip ? "song-tip-text" : ""
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                font.pixelSize: Theme.fontPx * 0.75
                                color: Theme.text
                                text: songTip.visible ? songTip.tip.text : ""
                            }
                        }
                        // Inside the strip, just above the pointer: the
                        // panel clips, and the strip row usually reaches its
                        // top, so a label above the strip would never show.
                        Rectangle {
                            objectName: piece.isStrip ? "seek-hover-time" : ""
                            enabled: false  // shown only; presses go to the strip under it
                            visible: piece.isStrip && (hover.containsMouse || hover.pressed)
                                     && hoverLabel.text.length > 0
                                     && !(view.panel && view.panel.marks.onMark)
                                     && !songTip.visible
                            x: Math.max(0, Math.min(hover.mouseX - hover.reach - width / 2, parent.width - width))
                            y: Math.max(0, Math.min(hover.mouseY - height - 4, parent.height - height))
                            z: 10
                            width: hoverLabel.implicitWidth + 16
                            height: hoverLabel.implicitHeight + 4
                            radius: 6
                            color: Theme.bgMenuRaw
                            border.color: Theme.border
                            Text {
                                id: hoverLabel
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                font.pixelSize: Theme.fontPx * 0.875
                                color: Theme.text
                                text: {
                                    if (!view.panel || !piece.isStrip || !(hover.containsMouse || hover.pressed)) return ""
                                    return view.panel.hoverText(hover.fractionAt(hover.mouseX))
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
