import QtQuick
import Zyv.Kit

// A line of running text with key names as chips, from its segments ({text}
// or {key}, translated by the caller): every word and chip 4 px apart, a
// closing mark against what it follows, centred on one line height,
// wrapping between words, never inside a chip; text in text_muted. A word
// wider than the whole line (a clause of a script written without spaces)
// wraps anywhere within it rather than run past the line's edge.
Flow {
    id: line
    property var segments: []
    property color color: Theme.textMuted
    // The words' size; the chips keep theirs.
    property real fontPx: Theme.fontPx
    readonly property var elements: Elements.hintElements(segments)
    readonly property real lineHeight: Math.max(words.height, chips.height + 2)
    // The width it takes on one line, its words and chips side by side,
    // whatever width it has (to tell whether a line holds it unwrapped).
    readonly property real oneLineWidth: {
        let w = 0, n = 0
        for (let i = 0; i < pieces.count; ++i) {
            const piece = pieces.itemAt(i)
            if (!piece) continue
            w += piece.natural
            ++n
        }
        return w + Math.max(0, n - 1) * spacing
    }

    objectName: "hint-line"
    spacing: 4

    FontMetrics {
        id: words
        font.pixelSize: line.fontPx
    }
    FontMetrics {
        id: chips
        font.pixelSize: line.Theme.fontPx * 0.75
    }

    Repeater {
        id: pieces
        model: line.elements
        delegate: Item {
            id: piece
            required property var modelData
            required property int index
            objectName: (piece.modelData.chip ? "hint-chip-" : "hint-word-") + index
            // An attached mark draws over the gap before it.
            readonly property real pulled: piece.modelData.attached === true ? line.spacing : 0
            readonly property real natural: piece.modelData.chip
                                            ? chip.implicitWidth
                                            : Math.max(0, word.implicitWidth - piece.pulled)
            // Measured apart from the drawn text, whose own measure follows
            // the width it is given.
            readonly property bool tooWide: !piece.modelData.chip && line.width > 0
                                            && measure.advanceWidth - piece.pulled > line.width
            width: piece.tooWide ? line.width : piece.natural
            height: piece.tooWide ? word.height : line.lineHeight
            Text {
                id: word
                textFormat: Text.PlainText
                x: -piece.pulled
                // Never undefined: that would drop the binding, and a line
                // given its width only after it was first laid out (in a
                // layout) would keep the clause on one line.
                width: piece.tooWide ? line.width + piece.pulled : implicitWidth
                wrapMode: piece.tooWide ? Text.WrapAnywhere : Text.NoWrap
                visible: !piece.modelData.chip
                anchors.verticalCenter: parent.verticalCenter
                text: piece.modelData.chip ? "" : piece.modelData.text
                color: line.color
                font.pixelSize: line.fontPx
            }
            TextMetrics {
                id: measure
                font: word.font
                text: word.text
            }
            KeyChip {
                id: chip
                visible: piece.modelData.chip
                anchors.verticalCenter: parent.verticalCenter
                text: piece.modelData.chip ? piece.modelData.text : ""
            }
        }
    }
}
