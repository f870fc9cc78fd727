import QtQuick
import Zyv.Kit

// A caption line: a name and, when it has one to show, its reading in
// parentheses in the faint colour. The name gives way first; the reading
// keeps at least half the line. `align`: 0 left, 1 centre, 2 right.
Item {
    id: nameLine
    property string name
    property string reading
    property color color
    property real size
    property int align: 0
    implicitHeight: nameText.implicitHeight
    // From the values, not from `visible`, which is false while anything
    // above hides the line.
    readonly property bool shown: reading !== ""
    // Both parts measured apart, and only beside a reading: a text handed
    // a new value while hidden (a pooled tile's hover caption) reports no
    // natural width once it shows. A line without a reading is one text
    // across the line.
    TextMetrics {
        id: nameMetrics
        font: nameText.font
        text: nameLine.shown ? nameLine.name : ""
    }
    TextMetrics {
        id: tailMetrics
        font: tail.font
        text: tail.text
    }
    readonly property real tailWidth: shown
        ? Math.min(Math.ceil(tailMetrics.advanceWidth),
                   Math.max(width / 2, width - Math.ceil(nameMetrics.advanceWidth))) : 0
    readonly property real nameWidth: shown
        ? Math.min(Math.ceil(nameMetrics.advanceWidth), width - tailWidth) : width
    Text {
        id: nameText
        objectName: "wall-name"
        textFormat: Text.PlainText
        readonly property real spare: nameLine.width - nameLine.nameWidth - nameLine.tailWidth
        x: nameLine.align === 1 ? spare / 2 : nameLine.align === 2 ? spare : 0
        width: nameLine.nameWidth
        height: nameLine.height
        horizontalAlignment: nameLine.shown || nameLine.align === 0 ? Text.AlignLeft
            : nameLine.align === 1 ? Text.AlignHCenter : Text.AlignRight
        text: nameLine.name
        elide: Text.ElideRight
        maximumLineCount: 1
        color: nameLine.color
        font.pixelSize: nameLine.size
    }
    Text {
        id: tail
        objectName: "wall-reading"
        textFormat: Text.PlainText
        visible: nameLine.shown
        x: nameText.x + nameText.width
        width: nameLine.tailWidth
        height: nameLine.height
        text: nameLine.shown ? " (" + nameLine.reading + ")" : ""
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.textFaint
        font.pixelSize: nameLine.size
    }
}
