import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi
import "reading.js" as Reading

// The cells of one track line, left to right as the panel lists them: the
// flexible ones share the free width, the title's need first, the others
// keep theirs. A line too
// narrow for all of them leaves out trailing fixed cells so that the names
// keep room. The cover cell shows the line's thumbnail once the panel hands
// it in ("image"), the music placeholder meanwhile.
RowLayout {
    id: row
    property var cells: []
    // What the rating and favourite cells change, and whether their line is
    // under the pointer (they hide on unrated and ordinary tracks until it is).
    property var library: null
    property bool hovered: false
    // Above the line's own mouse area, declared after it in the lists: a
    // press on a star or the heart is theirs, not a press on the line.
    z: 1
    spacing: 8

    // Each cell's width as laid out, negative for a flexible one; empty until
    // the cells are made, when every cell shows.
    property var widths: []
    readonly property real leastFlexible: 48 * Theme.textScale
    // What the name after a title too long for its line keeps: a start that
    // reads, four letters or so and "…" (48 px left "Am…" of an artist).
    readonly property real readableStart: Math.max(leastFlexible, Math.round(4 * Theme.fontPx))
    readonly property int shown: TrackCells.cellsThatFit(widths, width, spacing, leastFlexible)
    // What each flexible cell's text needs, and whether it is the title;
    // what each fixed text cell's own text needs (its width for the others).
    property var needs: []
    property var titles: []
    property var trimmed: []
    function measure() {
        const out = [], need = [], title = [], trim = []
        for (let i = 0; i < cellRepeater.count; ++i) {
            const item = cellRepeater.itemAt(i)
            out.push(item ? item.fixedWidth : 0)
            need.push(item ? item.need : 0)
            title.push(item ? item.modelData.id === "name" : false)
            trim.push(item ? item.trimmedWidth : 0)
        }
        widths = out
        needs = need
        titles = title
        trimmed = trim
    }
    // The flexible cells share what the shown fixed ones leave, the title
    // keeping the room its text needs first: in a narrow line the others are
    // cut to their start and "…" before the title is.
    function shares(fixedOf) {
        let fixed = 0, count = 0, title = -1
        const need = []
        for (let i = 0; i < widths.length && i < shown; ++i) {
            ++count
            if (widths[i] >= 0) {
                fixed += fixedOf(i)
            } else {
                if (titles[i]) title = need.length
                need.push(needs[i] || 0)
            }
        }
        return { title: title, need: title >= 0 ? need[title] : 0,
                 widths: TrackCells.flexibleWidths(need, title,
                                                   width - fixed - spacing * Math.max(0, count - 1),
                                                   leastFlexible, readableStart) }
    }
    readonly property var fullShares: shares(i => widths[i])
    // A line whose title does not read whole beside the fixed cells' full
    // widths gives it the room the fixed texts leave unused: a count, a time
    // or a year then takes only its own text's width.
    readonly property bool tight: fullShares.title >= 0
                                  && fullShares.widths[fullShares.title] + 0.5 < fullShares.need
    readonly property var flexibleWidths: tight ? shares(i => Math.min(widths[i], trimmed[i])).widths
                                                : fullShares.widths
    function flexibleWidth(index) {
        let k = 0
        for (let i = 0; i < index && i < widths.length; ++i)
            if (widths[i] < 0) ++k
        return k < flexibleWidths.length ? flexibleWidths[k] : 40
    }

    function tint(name) {
        if (!name) return Theme.text
        const key = name.replace(/_(\w)/g, (m, c) => c.toUpperCase())
        return Theme[key] !== undefined ? Theme[key] : Theme.text
    }

    // By count, so a line whose cells change (a track change renumbers every
    // queue line) keeps its cell items and only their bindings follow; a new
    // array as the model would have them all built again.
    LayoutRepeater {
        id: cellRepeater
        model: row.cells ? row.cells.length : 0
        onItemAdded: Qt.callLater(row.measure)
        onItemRemoved: Qt.callLater(row.measure)
        Item {
            id: cell
            required property int index
            readonly property var modelData: row.cells[index] || ({})
            objectName: "cell-" + modelData.id
            readonly property bool flexible: modelData.kind === 0
            readonly property bool cover: modelData.kind === 4
            readonly property bool icon: modelData.id === "source-icon"
            readonly property bool blank: modelData.id === "cover-blank"
            readonly property bool badge: modelData.id === "source" && modelData.key !== undefined
            readonly property bool stars: modelData.kind === 5
            readonly property bool heart: modelData.kind === 6
            readonly property real fixedWidth: flexible ? -1
                                 : stars || heart ? (piece.item ? piece.item.implicitWidth : 0)
                                 : (modelData.scaled ? modelData.width * Theme.textScale : modelData.width)
            onFixedWidthChanged: Qt.callLater(row.measure)
            // A flexible cell's text width (with its mark), which its share
            // is reckoned from.
            readonly property real need: flexible && piece.item ? piece.item.implicitWidth : 0
            onNeedChanged: Qt.callLater(row.measure)
            // A fixed text cell's own text width, which a tight line gives it.
            readonly property bool fixedText: !flexible && !cover && !icon && !blank && !badge
                                              && !stars && !heart
            readonly property real trimmedWidth: fixedText && piece.item
                                                 ? Math.min(fixedWidth, Math.ceil(piece.item.implicitWidth))
                                                 : fixedWidth
            onTrimmedWidthChanged: Qt.callLater(row.measure)
            visible: index >= row.widths.length || index < row.shown
            Layout.fillWidth: flexible
            Layout.preferredWidth: flexible ? row.flexibleWidth(index)
                                   : row.tight ? trimmedWidth : fixedWidth
            Layout.fillHeight: true
            // Only the piece of the cell's kind is built: a line makes each of
            // its cells, and every kind's piece would otherwise sit in each,
            // hidden.
            Loader {
                id: piece
                anchors.fill: parent
                sourceComponent: cell.blank ? null
                               : cell.icon ? iconPiece
                               : cell.cover ? coverPiece
                               : cell.stars ? starsPiece
                               : cell.heart ? heartPiece
                               : cell.badge ? badgePiece
                               : modelData.mark ? markedTextPiece
                               : textPiece
            }
            Component {
                id: iconPiece
                Item {
                    Icon {
                        anchors.centerIn: parent
                        path: modelData.text
                        size: 12
                        color: modelData.color === "accent" ? Theme.accent : Theme.textMuted
                    }
                }
            }
            Component {
                id: coverPiece
                Item {
                    Rectangle {
                        objectName: "cover-square"
                        anchors.centerIn: parent
                        width: parent.width; height: parent.width
                        radius: 3
                        color: Theme.bgControl
                        ThumbView {
                            id: thumb
                            objectName: "cover-image"
                            anchors.fill: parent
                            radius: 3
                            Binding on image {
                                when: modelData.image !== undefined
                                value: modelData.image
                            }
                        }
                        Icon {
                            objectName: "cover-placeholder"
                            anchors.centerIn: parent
                            visible: thumb.empty
                            path: "icons/music.svg"
                            size: 12
                            color: Theme.textFaint
                        }
                    }
                }
            }
            Component {
                id: starsPiece
                Item {
                    implicitWidth: stars.implicitWidth
                    RatingCell {
                        id: stars
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        library: row.library
                        trackId: modelData.track
                        rating: modelData.rating
                        rowHovered: row.hovered
                    }
                }
            }
            Component {
                id: heartPiece
                Item {
                    implicitWidth: heart.implicitWidth
                    FavouriteCell {
                        id: heart
                        anchors.verticalCenter: parent.verticalCenter
                        height: parent.height
                        library: row.library
                        trackId: modelData.track
                        favourite: modelData.favourite === true
                        rowHovered: row.hovered
                    }
                }
            }
            Component {
                id: badgePiece
                SourceBadge {
                    sourceKey: modelData.key
                }
            }
            Component {
                id: textPiece
                Text {
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: modelData.kind === 1 || modelData.kind === 2 ? Text.AlignRight : Text.AlignLeft
                    elide: Text.ElideRight
                    // A name's reading (its romanised form) follows it in
                    // parentheses, faint; the name keeps the cell's colour.
                    // A line break in a name is drawn as a space, so the
                    // cell's one line follows its width as it grows back.
                    textFormat: modelData.reading ? Text.StyledText : Text.PlainText
                    text: modelData.reading
                          ? Reading.withReading(Kit.oneLine(modelData.text || ""),
                                                Kit.oneLine(modelData.reading), Theme.textFaint)
                          : Kit.oneLine(modelData.text || "")
                    color: row.tint(modelData.color)
                    font.pixelSize: Theme.fontPx
                }
            }
            // A cell whose mark follows its text, the text cut first.
            Component {
                id: markedTextPiece
                Item {
                    implicitWidth: label.implicitWidth + 4 + 12
                    Text {
                        id: label
                        width: Math.min(implicitWidth, Math.max(0, parent.width - 16))
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: Kit.oneLine(modelData.text || "")
                        color: row.tint(modelData.color)
                        font.pixelSize: Theme.fontPx
                    }
                    Icon {
                        objectName: "cell-mark"
                        x: label.width + 4
                        anchors.verticalCenter: parent.verticalCenter
                        path: modelData.mark
                        size: 12
                        color: Theme.textMuted
                    }
                }
            }
        }
    }
}
