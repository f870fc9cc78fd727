import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// What plays: rows of text runs and widgets, centred as a column. Runs are
// truncated with the marquee off (details give way first) or measured and
// shifted by the panel's line offsets when it crawls. While rows cycle only
// the shown one is laid out, at the panel's fade.
Rectangle {
    id: view
    property var panel
    objectName: "track-info-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    function toneColor(tone) {
        switch (tone) {
        case "fixed_red": return Theme.errorText
        case "fixed_amber": return Theme.warningText
        }
        return Theme.textMuted
    }
    readonly property int rowCount: panel ? panel.rows.length : 0

    component Chip: Rectangle {
        id: chip
        property var chipData: ({})
        objectName: chipData.id || "output-chip"
        radius: 6
        color: Theme.bgControl
        implicitWidth: chipRow.implicitWidth + 16
        implicitHeight: chipRow.implicitHeight + 4
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 4
            Text {
                objectName: "label"
                textFormat: Text.PlainText
                text: chip.chipData.label || ""
                color: view.toneColor(chip.chipData.tone)
                font.pixelSize: Theme.fontPx * 0.75
            }
            Icon {
                visible: !!chip.chipData.triangle
                anchors.verticalCenter: parent.verticalCenter
                path: "icons/triangle-alert.svg"
                size: Theme.fontPx * 0.75
                color: view.toneColor(chip.chipData.tone)
            }
        }
        // The note's card: 8 px in, at most 320 px wide, wrapping.
        Tooltip {
            text: chip.chipData.note || ""
            tipId: ""
            maxWidth: 320
            cardPadding: 8
        }
    }

    // Nothing playing: the notice or "opening...", then the chip.
    RowLayout {
        objectName: "track-info-idle"
        visible: !!view.panel && view.rowCount === 0
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: view.width - 24
        spacing: 8
        Text {
            objectName: "track-info-idle-text"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: view.panel ? view.panel.idleText : ""
            color: Theme.textMuted
            elide: Text.ElideRight
            horizontalAlignment: view.panel && view.panel.align === 1 ? Text.AlignHCenter
                                 : view.panel && view.panel.align === 2 ? Text.AlignRight : Text.AlignLeft
        }
        LayoutRepeater {
            model: view.panel ? view.panel.idleChips : []
            delegate: Chip {
                required property var modelData
                chipData: modelData
            }
        }
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        Repeater {
            model: view.panel ? view.panel.rows : []
            delegate: Item {
                id: rowItem
                required property var modelData
                required property int index
                readonly property real scale_: modelData.scale
                readonly property bool shown: !view.panel || view.panel.shownRow < 0
                                              || view.panel.shownRow === index
                objectName: "track-info-row-" + modelData.number
                visible: shown
                width: view.width
                height: shown ? line.implicitHeight + 4 : 0
                opacity: view.panel && view.panel.shownRow >= 0 ? view.panel.rowOpacity : 1
                readonly property bool fills: {
                    const s = modelData.segments
                    for (let i = 0; i < s.length; ++i)
                        if (s[i].kind === "spacer" || s[i].kind === "divider") return true
                    return false
                }
                RowLayout {
                    id: line
                    spacing: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: rowItem.fills ? view.width - 24 : Math.min(implicitWidth, view.width - 24)
                    x: rowItem.fills ? 12
                       : view.panel && view.panel.align === 1 ? (view.width - width) / 2
                       : view.panel && view.panel.align === 2 ? view.width - width - 12 : 12
                    Repeater {
                        model: rowItem.modelData.segments
                        delegate: Loader {
                            id: seg
                            required property var modelData
                            Layout.alignment: Qt.AlignVCenter
                            // Text gives way only when the row is tight, so a spacer
                            // never takes width a text run needs.
                            Layout.fillWidth: modelData.kind === "spacer" || modelData.kind === "divider"
                                              || (modelData.kind === "text" && line.implicitWidth > view.width - 24)
                            Layout.minimumWidth: 0
                            Layout.maximumWidth: modelData.kind === "text" ? (item ? item.implicitWidth : 0)
                                                 : Number.POSITIVE_INFINITY
                            Layout.preferredWidth: modelData.kind === "spacer" || modelData.kind === "divider"
                                                   ? 0 : (item ? item.implicitWidth : 0)
                            sourceComponent: modelData.kind === "text" ? textRun
                                             : modelData.kind === "output" ? chipPiece
                                             : modelData.kind === "badge" ? badge
                                             : modelData.kind === "divider" ? divider
                                             : modelData.kind === "favourite" ? heart
                                             : modelData.kind === "rating" ? ratingPiece
                                             : modelData.kind === "art" ? art : filler
                            readonly property real rowScale: rowItem.scale_
                        }
                    }
                }
            }
        }
    }

    Component {
        id: textRun
        Item {
            id: runItem
            readonly property var seg: parent ? parent.modelData : ({})
            readonly property real rowScale: parent ? parent.rowScale : 1
            readonly property int lineNo: seg.line
            readonly property var offset: view.panel && view.panel.offsets[lineNo]
                                          ? view.panel.offsets[lineNo] : ({x: 0, twin: false})
            objectName: view.panel && view.panel.marquee ? "track-marquee" + lineNo : "track-line" + lineNo
            // The natural width, measured apart so truncating cannot feed back.
            implicitWidth: measure.implicitWidth
            implicitHeight: measure.implicitHeight
            clip: true
            onWidthChanged: report()
            Connections {
                target: view.panel
                function onDrawn() { runItem.report() }
            }
            Component.onCompleted: report()
            function report() {
                if (view.panel && view.panel.marquee)
                    view.panel.lineMetrics(lineNo, width, measure.implicitWidth - width)
            }
            // Every detail keeps at least a start that reads, four letters
            // or so and "…" (or all of a shorter one; three font sizes left
            // "Am…" of an artist); the title gives up what they keep.
            readonly property real least: 4 * fontPx
            readonly property real overflow: Math.max(0, measure.implicitWidth - width)
            function detailWidth(natural) {
                return Math.max(Math.min(natural, least), natural - overflow)
            }
            readonly property real detailsKept: {
                let kept = 0
                const groups = seg.groups || []
                for (let i = 0; i < groups.length && i < measureRepeater.count; ++i) {
                    const item = measureRepeater.itemAt(i)
                    if (groups[i].detail && item) kept += detailWidth(item.implicitWidth) + measure.spacing
                }
                return kept
            }
            Row {
                id: measure
                visible: false
                spacing: 8
                onImplicitWidthChanged: runItem.report()
                Repeater {
                    id: measureRepeater
                    model: runItem.seg.groups
                    delegate: Text {
                        textFormat: Text.PlainText
                        required property var modelData
                        text: modelData.text
                        font.pixelSize: runItem.fontPx
                    }
                }
            }
            readonly property real fontPx: Theme.fontPx * (Math.abs(rowScale - 1) > 0.001 ? rowScale : 1)
            Row {
                id: content
                x: view.panel && view.panel.marquee ? -runItem.offset.x : 0
                spacing: 48
                Repeater {
                    model: runItem.offset.twin ? 2 : 1
                    delegate: Row {
                        spacing: 8
                        Repeater {
                            model: runItem.seg.groups
                            delegate: Text {
                                textFormat: Text.PlainText
                                required property int index
                                required property var modelData
                                readonly property bool moving: !!view.panel && view.panel.marquee
                                // The whole text's width, measured apart.
                                readonly property real natural: {
                                    const item = measureRepeater.count > index
                                                 ? measureRepeater.itemAt(index) : null
                                    return item ? item.implicitWidth : 0
                                }
                                // Details give way first, down to their start and "…";
                                // the title is cut only past that.
                                readonly property real room: modelData.detail
                                    ? runItem.detailWidth(natural)
                                    : Math.max(0, Math.min(natural, runItem.width - runItem.detailsKept))
                                objectName: modelData.detail ? "detail" : "title"
                                // Cut, a piece that reads only whole (the duration) goes
                                // whole rather than leave its bracket alone ("(…").
                                text: !moving && room + 0.5 < natural && modelData.cut !== undefined
                                      ? modelData.cut : modelData.text
                                color: modelData.detail ? Theme.textMuted : Theme.text
                                font.pixelSize: runItem.fontPx
                                width: moving ? implicitWidth : room
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: chipPiece
        Chip { chipData: parent ? parent.modelData.chip : ({}) }
    }
    Component {
        id: badge
        Icon {
            path: parent ? parent.modelData.icon : ""
            size: 13 * (parent ? parent.rowScale : 1)
            color: Theme.textMuted
        }
    }
    Component {
        id: divider
        Item {
            implicitHeight: 1
            Rectangle { anchors.fill: parent; color: Theme.border }
        }
    }
    Component {
        id: heart
        Item {
            readonly property var seg: parent ? parent.modelData : ({})
            readonly property real rowScale: parent ? parent.rowScale : 1
            objectName: "favourite"
            implicitWidth: 24 * rowScale
            implicitHeight: 24 * rowScale
            opacity: seg.available ? 1 : 0.4
            Icon {
                anchors.centerIn: parent
                path: parent.seg.favourite ? "icons/heart-filled.svg" : "icons/heart.svg"
                size: 15 * parent.rowScale
                color: parent.seg.favourite ? Theme.accent : Theme.textFaint
            }
            MouseArea {
                anchors.fill: parent
                enabled: !!parent.seg.available
                onClicked: view.panel.toggleFavourite()
            }
        }
    }
    // The playing track's rating control; without a record it has no track
    // to write to and is drawn faint.
    Component {
        id: ratingPiece
        Item {
            readonly property var seg: parent ? parent.modelData : ({})
            readonly property real rowScale: parent ? parent.rowScale : 1
            objectName: "rating"
            implicitWidth: control.implicitWidth
            implicitHeight: 24 * rowScale
            opacity: seg.available ? 1 : 0.4
            RatingControl {
                id: control
                anchors.verticalCenter: parent.verticalCenter
                key: parent.seg.available ? parent.seg.trackId : 0
                rating: parent.seg.rating ?? 0
                library: parent.seg.available && view.panel ? view.panel.library : null
                trackId: parent.seg.available ? parent.seg.trackId : -1
            }
        }
    }
    Component {
        id: art
        Item {
            readonly property real rowScale: parent ? parent.rowScale : 1
            implicitWidth: 20 * rowScale
            implicitHeight: 20 * rowScale
            Icon {
                anchors.centerIn: parent
                path: "icons/music.svg"
                size: 12 * parent.rowScale
                color: Theme.textFaint
            }
        }
    }
    Component {
        id: filler
        Item { implicitWidth: 0; implicitHeight: 1 }
    }
}
