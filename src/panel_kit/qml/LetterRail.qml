import QtQuick
import Zyv.Kit

// The strip of initials beside or under a tile wall: a left press on a
// letter reports its target through `picked`. The active letter reads in the
// accent, the others muted, any letter under the pointer in the text colour.
// Wrapped and centred along the rail, or (`compact`) one line that scrolls.
// Fewer than two entries show nothing.
Item {
    id: rail
    property var entries: []  // [{label, target}]
    property int activeIndex: -1
    property bool horizontal: true
    property bool compact: false
    signal picked(var target)

    readonly property bool shown: entries.length >= 2
    readonly property real thickness: Theme.fontPx * 0.75 * 1.4
    // The length the letters are laid along. A host whose rail takes its
    // thickness from the letters gives it from outside the rail: read back
    // from the rail's own size, it would feed the line count that sets that
    // size, and a flip of direction would leave the old layout stuck.
    property real extent: horizontal ? width : height
    readonly property var lengths: {
        const out = []
        for (let i = 0; i < letters.count; ++i) {
            const l = letters.itemAt(i)
            out.push(l ? (horizontal ? l.implicitWidth : l.implicitHeight) : 0)
        }
        return out
    }
    readonly property var places: compact ? [] : Kit.centredFlow(lengths, thickness, extent,
                                                                 horizontal)
    readonly property real lineCount: {
        let n = 0
        for (let i = 0; i < places.length; ++i) {
            const across = horizontal ? places[i].y : places[i].x
            n = Math.max(n, Math.round(across / thickness) + 1)
        }
        return n
    }
    readonly property real contentLength: {
        let s = 0
        for (let i = 0; i < lengths.length; ++i) s += lengths[i]
        return s
    }

    visible: shown
    implicitWidth: horizontal ? contentLength : thickness * Math.max(1, compact ? 1 : lineCount)
    implicitHeight: horizontal ? thickness * Math.max(1, compact ? 1 : lineCount) : contentLength

    Flickable {
        id: scroller
        objectName: rail.compact ? "letter-rail-scroll" : "letter-rail"
        readonly property real length: Math.min(rail.contentLength, rail.extent)
        x: rail.compact && rail.horizontal ? (rail.width - length) / 2 : 0
        y: rail.compact && !rail.horizontal ? (rail.height - length) / 2 : 0
        width: rail.compact && rail.horizontal ? length : rail.width
        height: rail.compact && !rail.horizontal ? length : rail.height
        contentWidth: rail.horizontal && rail.compact ? rail.contentLength : width
        contentHeight: !rail.horizontal && rail.compact ? rail.contentLength : height
        interactive: rail.compact
        flickableDirection: rail.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        clip: rail.compact
        boundsBehavior: Flickable.StopAtBounds

        Repeater {
            id: letters
            model: rail.shown ? rail.entries : []
            Text {
                id: letter
                textFormat: Text.PlainText
                readonly property int offset: {
                    let s = 0
                    for (let i = 0; i < index && i < rail.lengths.length; ++i) s += rail.lengths[i]
                    return s
                }
                objectName: "letter-rail-" + index
                x: rail.compact ? (rail.horizontal ? offset : 0)
                   : (index < rail.places.length ? rail.places[index].x : 0)
                y: rail.compact ? (rail.horizontal ? 0 : offset)
                   : (index < rail.places.length ? rail.places[index].y : 0)
                leftPadding: 3
                rightPadding: 3
                height: rail.horizontal ? rail.thickness : implicitHeight
                verticalAlignment: Text.AlignVCenter
                text: modelData.label
                font.pixelSize: Theme.fontPx * 0.75
                color: area.containsMouse ? Theme.text
                       : index === rail.activeIndex ? Theme.accent : Theme.textMuted
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton
                    cursorShape: Qt.PointingHandCursor
                    onPressed: rail.picked(modelData.target)
                }
            }
        }
    }
}
