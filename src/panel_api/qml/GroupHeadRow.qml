import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// One group-head row from its C++ value (head_row_value): texts in their
// colour tokens with the search hits in the accent, spacers and dividers
// that take the free room, and the art square with `artImage` (the note
// while there is none). The row's text size is `rem` times the theme's;
// what runs past its ends is cut off.
Item {
    id: head
    property var row: ({})
    property real rem: 1
    property var artImage

    objectName: "group-head-row"
    // The pieces that hold no text take their colours from the row's Theme,
    // not an attached object each; a text keeps its own, which sets its font.
    implicitHeight: 20
    clip: true
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: head.row.paddingLeft || 0
        anchors.rightMargin: head.row.paddingRight || 0
        spacing: 8
        LayoutRepeater {
            model: head.row.items || []
            delegate: Item {
                id: piece
                required property int index
                required property var modelData
                readonly property string kind: modelData.kind
                readonly property bool text: kind === "text"
                objectName: "head-item-" + index
                Layout.fillWidth: modelData.grows || (text && modelData.shrinks)
                // The text's own width, measured apart: a styled text that was
                // once cut reports the cut width as its implicit one.
                readonly property real textWidth: text ? Math.ceil(measure.advanceWidth) : 0
                Layout.preferredWidth: text ? textWidth
                                            : kind === "art" ? modelData.artSize : 0
                Layout.minimumWidth: text && !modelData.minWidthZero ? textWidth
                                                                      : kind === "art" ? modelData.artSize : 0
                Layout.maximumWidth: text && !modelData.grows ? textWidth : Number.POSITIVE_INFINITY
                TextMetrics {
                    id: measure
                    font: label.font
                    text: piece.text ? piece.modelData.runs.map(r => r.text).join("") : ""
                }
                Layout.fillHeight: true
                Text {
                    id: label
                    objectName: "head-text-" + piece.index
                    visible: piece.text
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    elide: piece.modelData.elide ? Text.ElideRight : Text.ElideNone
                    maximumLineCount: 1
                    textFormat: Text.StyledText
                    text: piece.text ? styled(piece.modelData.runs) : ""
                    color: (Theme.text, Theme.token(piece.modelData.color || "text"))  // Theme.text: redone on palette changes
                    font.pixelSize: Theme.fontPx * head.rem * (piece.modelData.size || 1)
                    function esc(t) {
                        return t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                    }
                    function styled(runs) {
                        let out = ""
                        for (const r of runs)
                            out += r.hit ? "<font color=\"" + Theme.accent + "\">" + esc(r.text)
                                           + "</font>"
                                         : esc(r.text)
                        return out
                    }
                }
                Rectangle {
                    objectName: "head-divider-" + piece.index
                    visible: piece.kind === "divider"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: (head.Theme.text, head.Theme.token(piece.modelData.color || "border"))
                }
                Rectangle {
                    objectName: "head-art-" + piece.index
                    visible: piece.kind === "art"
                    anchors.verticalCenter: parent.verticalCenter
                    width: piece.modelData.artSize || 0
                    height: width
                    radius: piece.modelData.artRadius || 0
                    color: head.Theme.bgControl
                    clip: true
                    ThumbView {
                        id: artThumb
                        anchors.fill: parent
                        radius: parent.radius
                        image: piece.kind === "art" ? head.artImage : undefined
                    }
                    Icon {
                        objectName: "head-art-placeholder"
                        anchors.centerIn: parent
                        visible: artThumb.empty
                        path: "icons/music.svg"
                        size: 12
                        color: head.Theme.textFaint
                    }
                }
            }
        }
    }
}
