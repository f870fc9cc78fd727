import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Zyv.Kit
import Zyv.PanelApi

// The statistics window's page: the range picker and Clear History, the
// listen counts, the chart with its labels, the ranked lists, the genre
// cards and the recent listens, over the now-playing backdrop; the clear
// dialog over it while open. Every value comes from the controller and
// every click goes back to it.
Rectangle {
    id: page
    property var stats: null

    objectName: "stats-window"
    anchors.fill: parent
    color: Theme.bgElevated

    component EmptyNote: Text {
        textFormat: Text.PlainText
        property string note
        objectName: "stats-empty"
        text: note
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.8125
        topPadding: 4
        bottomPadding: 4
    }

    // A row's picture: the loaded image, else a music note (square) or the
    // name's first character (round) on the control colour.
    component StatsThumb: Rectangle {
        id: thumb
        property var image: undefined
        property bool round: false
        property string initial
        property int size: 40
        objectName: "stats-thumbnail"
        implicitWidth: size
        implicitHeight: size
        radius: round ? size / 2 : 6
        color: picture.empty ? Theme.bgControl : "transparent"
        ThumbView {
            id: picture
            objectName: "stats-thumbnail-image"
            anchors.fill: parent
            radius: thumb.radius
            Binding on image {
                when: thumb.image !== undefined
                value: thumb.image
            }
        }
        Icon {
            anchors.centerIn: parent
            visible: picture.empty && !thumb.round
            path: "icons/music.svg"
            size: Math.round(thumb.size * 0.4)
            color: Theme.textFaint
        }
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: picture.empty && thumb.round
            text: thumb.initial
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx
        }
    }

    // One ranked row: rank, picture box, title and subtitle, bar, count, play.
    // Names are outside text: a tab or line break keeps to the row's line,
    // and a name in a right-to-left script starts where the others do (a
    // text's own alignment would follow its script). So in every list here.
    component RankRow: Item {
        id: rankRow
        property var row: ({})
        property bool round: false
        // The play control's name and tip: a track row plays that track,
        // an artist or album row its tracks.
        property string playId: "stats-row-play"
        property string playTip: I18n.t("stats-play-these-tracks")
        signal play()
        objectName: "stats-row"
        width: parent ? parent.width : 0
        height: 44
        HoverHandler { id: rowHover }
        RowLayout {
            anchors.fill: parent
            spacing: 8
            Text {
                objectName: "stats-rank"
                textFormat: Text.PlainText
                Layout.preferredWidth: 20
                horizontalAlignment: Text.AlignRight
                text: rankRow.row.rank
                color: rankRow.row.rank <= 3 ? Theme.accent : Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.8125
            }
            StatsThumb {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                image: rankRow.row.thumb
                round: rankRow.round
                initial: rankRow.row.initial || ""
            }
            Column {
                Layout.fillWidth: true
                spacing: 3
                Text {
                    objectName: "stats-row-title"
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    width: parent.width
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: rankRow.row.title || ""
                    color: Theme.textBright
                    font.pixelSize: Theme.fontPx * 0.875
                }
                Text {
                    objectName: "stats-row-subtitle"
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    width: parent.width
                    visible: text.length > 0
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: rankRow.row.subtitle || ""
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Rectangle {
                    objectName: "stats-row-bar"
                    width: parent.width
                    height: 3
                    radius: 1.5
                    color: Qt.rgba(Theme.textMuted.r, Theme.textMuted.g, Theme.textMuted.b, 46 / 255)
                    Rectangle {
                        height: parent.height
                        radius: 1.5
                        width: parent.width * Math.max(0.02, Math.min(1, rankRow.row.share || 0))
                        color: Theme.accent
                    }
                }
            }
            Text {
                objectName: "stats-row-plays"
                textFormat: Text.PlainText
                // A column of its own width, so every row's bar ends in line.
                Layout.preferredWidth: 44
                horizontalAlignment: Text.AlignRight
                text: rankRow.row.plays || ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
            }
            Item {
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                IconAction {
                    id: rankPlay
                    objectName: rankRow.playId
                    anchors.centerIn: parent
                    visible: rankRow.row.playable === true
                    // Shown for the pointer over the row and for the keys on it.
                    opacity: rowHover.hovered || rankPlay.activeFocus ? 1 : 0
                    icon: "icons/play.svg"
                    onTriggered: rankRow.play()
                    tipText: rankRow.playTip
                    tipId: ""
                }
            }
        }
    }

    NowPlayingBackdrop {
        objectName: "stats-backdrop"
        anchors.fill: parent
        art: page.stats ? page.stats.nowPlayingArt : null
    }

    Flickable {
        id: scroller
        objectName: "stats-page"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn
                                                              : ScrollBar.AlwaysOff
        }

        // A control reached with Tab scrolls into sight.
        FocusReveal { flickable: scroller }

        Column {
            id: column
            x: 12
            y: 12
            width: scroller.width - 40
            spacing: 20

            RowLayout {
                width: parent.width
                spacing: 8
                Text {
                    textFormat: Text.PlainText
                    text: I18n.t("stats-range-label")
                    color: Theme.text
                    font.pixelSize: Theme.fontPx * 0.8125
                }
                // The four ranges, and a span chosen on the chart as a fifth
                // entry that is shown, not chosen.
                SelectButton {
                    objectName: "stats-range"
                    implicitWidth: 190
                    label: page.stats && page.stats.rangeLabels.length > page.stats.rangeIndex
                           ? page.stats.rangeLabels[page.stats.rangeIndex] : ""
                    choices: {
                        const out = []
                        const labels = page.stats ? page.stats.rangeLabels : []
                        for (let i = 0; i < labels.length; ++i) out.push({ value: i, label: labels[i] })
                        return out
                    }
                    value: page.stats ? page.stats.rangeIndex : 0
                    onChose: (v) => { if (v < 4) page.stats.setRangeIndex(v) }
                }
                Item { Layout.fillWidth: true }
                IconButton {
                    objectName: "stats-clear-history"
                    icon: "icons/brush-cleaning.svg"
                    disabled: !(page.stats && page.stats.clearEnabled)
                    onActivated: page.stats.openClear()
                    Tooltip {
                        text: I18n.t("listens-clear-button")
                        tipId: "stats-clear-history"
                    }
                }
            }

            SectionFrame {
                objectName: "stats-section-listens"
                title: I18n.t("stats-section-listens")
                width: column.width
                Text {
                    objectName: "stats-library-held"
                    textFormat: Text.PlainText
                    visible: text.length > 0
                    text: page.stats ? page.stats.memoryText : ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Row {
                    id: tiles
                    spacing: 8
                    width: parent.width
                    Repeater {
                        // Each listen hands a new list: the tiles stay and take
                        // its values, so the one holding the keys keeps them.
                        model: SteadyRows { rows: page.stats ? page.stats.countTiles : [] }
                        // A tab stop: Enter or Space picks its range as a click does.
                        delegate: FocusControl {
                            id: countTile
                            required property int index
                            required property var modelData
                            objectName: "stats-card"
                            width: (tiles.width - 24) / 4
                            height: cardText.implicitHeight + 16
                            onActivated: page.stats.pickTile(index)
                            Rectangle {
                                objectName: "stats-card-frame"
                                anchors.fill: parent
                                radius: 6
                                color: Theme.bgControl
                                border.width: 1
                                border.color: countTile.modelData.selected ? Theme.accent : Theme.border
                            }
                            Column {
                                id: cardText
                                x: 8
                                y: 8
                                Text {
                                    objectName: "stats-card-value"
                                    textFormat: Text.PlainText
                                    text: countTile.modelData.value
                                    color: Theme.textBright
                                    font.pixelSize: Theme.fontPx * 1.25
                                    font.weight: 600
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    text: countTile.modelData.label
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.75
                                }
                            }
                        }
                    }
                }
            }

            SectionFrame {
                objectName: "stats-section-listens-over-time"
                title: I18n.t("stats-section-listens-over-time")
                width: column.width
                EmptyNote {
                    visible: !(page.stats && page.stats.chartShown)
                    note: page.stats ? page.stats.emptyText : ""
                }
                Column {
                    visible: page.stats !== null && page.stats.chartShown
                    width: parent.width
                    spacing: 4
                    BarChart {
                        id: chart
                        objectName: "stats-chart"
                        width: parent.width
                        height: 96
                        counts: page.stats ? page.stats.bars : []
                        low: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.349)
                        high: Theme.accent
                        hover: Theme.highlight
                        clickable: page.stats !== null && page.stats.barsClickable
                        onBarClicked: (index) => page.stats.openBar(index)
                        // With bars to open it is a tab stop: Left and Right
                        // move the hovered bar, starting from the newest, and
                        // Enter or Space opens it as a click does. Opened, it
                        // stays a tab stop until the focus leaves it.
                        activeFocusOnTab: (clickable && counts.length > 0) || activeFocus
                        KeyContext.context: "FocusedControl"
                        onActiveFocusChanged: {
                            if (activeFocus && hovered < 0 && counts.length > 0)
                                hoverBar(counts.length - 1)
                        }
                        Keys.onPressed: (event) => {
                            const last = chart.counts.length - 1
                            const step = event.key === Qt.Key_Left ? -1
                                                                   : event.key === Qt.Key_Right ? 1 : 0
                            if (event.modifiers === Qt.NoModifier && step !== 0 && last >= 0) {
                                chart.hoverBar(chart.hovered < 0 ? last
                                                                 : Math.max(0, Math.min(last, chart.hovered + step)))
                                event.accepted = true
                            } else if (chart.clickable && chart.hovered >= 0
                                       && Elements.activates(event.key, event.modifiers)) {
                                page.stats.openBar(chart.hovered)
                                event.accepted = true
                            } else {
                                event.accepted = false
                            }
                        }
                        FocusRing {
                            focused: chart.activeFocus
                            controlRadius: 2
                        }
                        Connections {
                            target: page.stats
                            function onRangeChanged() { chart.clearHover() }
                        }
                    }
                    Item {
                        width: parent.width
                        height: startText.implicitHeight
                        Text {
                            id: startText
                            objectName: "stats-chart-start"
                            textFormat: Text.PlainText
                            text: page.stats ? page.stats.startLabel : ""
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        Text {
                            objectName: "stats-chart-hover"
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: chart.hovered >= 0
                            // Read with the bars, so a new range's figures relabel it.
                            text: page.stats && chart.hovered >= 0 && page.stats.bars.length > 0
                                  ? page.stats.hoverLabel(chart.hovered) : ""
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        Text {
                            objectName: "stats-chart-end"
                            textFormat: Text.PlainText
                            anchors.right: parent.right
                            text: page.stats ? page.stats.endLabel : ""
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                    }
                    Text {
                        objectName: "stats-chart-caption"
                        textFormat: Text.PlainText
                        text: page.stats ? page.stats.barsCaption : ""
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
            }

            Repeater {
                model: [
                    { id: "stats-section-top-artists", list: "topArtists", kind: 0 },
                    { id: "stats-section-top-albums", list: "topAlbums", kind: 1 }
                ]
                delegate: SectionFrame {
                    id: named
                    required property var modelData
                    readonly property var rows: page.stats ? page.stats[modelData.list] : []
                    objectName: modelData.id
                    title: I18n.t(modelData.id)
                    width: column.width
                    EmptyNote {
                        visible: named.rows.length === 0
                        note: page.stats ? page.stats.emptyText : ""
                    }
                    Column {
                        width: parent.width
                        Repeater {
                            model: SteadyRows { rows: named.rows; keyRole: "key" }
                            delegate: RankRow {
                                required property var modelData
                                required property int index
                                row: modelData
                                round: named.modelData.kind === 0
                                onPlay: page.stats.playNamed(named.modelData.kind, index)
                            }
                        }
                    }
                }
            }

            SectionFrame {
                objectName: "stats-section-top-tracks"
                title: I18n.t("stats-section-top-tracks")
                width: column.width
                EmptyNote {
                    visible: note.length > 0
                    note: page.stats ? page.stats.topTracksEmpty : ""
                }
                Column {
                    width: parent.width
                    Repeater {
                        model: SteadyRows {
                            rows: page.stats ? page.stats.topTracks : []
                            keyRole: "key"
                        }
                        delegate: RankRow {
                            required property var modelData
                            required property int index
                            objectName: "top-track-row-" + index
                            row: modelData
                            playId: "top-track-" + index
                            playTip: I18n.t("stats-play-this-track")
                            onPlay: page.stats.playListen(0, index)
                            Tooltip { text: modelData.tooltip; tipId: "" }
                        }
                    }
                }
            }

            SectionFrame {
                objectName: "stats-section-top-genres"
                title: I18n.t("stats-section-top-genres")
                width: column.width
                EmptyNote {
                    visible: !(page.stats && page.stats.topGenres.length > 0)
                    note: page.stats ? page.stats.emptyText : ""
                }
                Grid {
                    id: genres
                    width: parent.width
                    columns: 3
                    columnSpacing: 8
                    rowSpacing: 8
                    Repeater {
                        model: SteadyRows {
                            rows: page.stats ? page.stats.topGenres : []
                            keyRole: "name"
                        }
                        // A filled card is a tab stop that plays its genre on
                        // Enter or Space as on a click.
                        delegate: FocusControl {
                            id: card
                            required property int index
                            required property var modelData
                            readonly property bool filled: modelData.name.length > 0
                            readonly property var look: filled && page.stats
                                                        ? page.stats.genreLook(modelData.name, Theme.light)
                                                        : ({ from: "transparent", to: "transparent",
                                                             ink: Theme.textBright, angle: 0 })
                            // The gradient's line: through the middle at the angle
                            // (0 towards the top, clockwise), as long as the card's
                            // extent along it.
                            readonly property real dx: Math.sin(look.angle * Math.PI / 180)
                            readonly property real dy: -Math.cos(look.angle * Math.PI / 180)
                            readonly property real span: width * Math.abs(dx) + height * Math.abs(dy)
                            objectName: filled ? "genre-" + index : "genre-filler"
                            width: (genres.width - 16) / 3
                            height: 76
                            Shape {
                                objectName: "genre-fill"
                                anchors.fill: parent
                                visible: card.filled
                                ShapePath {
                                    strokeColor: "transparent"
                                    fillGradient: LinearGradient {
                                        x1: card.width / 2 - card.dx * card.span / 2
                                        y1: card.height / 2 - card.dy * card.span / 2
                                        x2: card.width / 2 + card.dx * card.span / 2
                                        y2: card.height / 2 + card.dy * card.span / 2
                                        GradientStop { position: 0; color: card.look.from }
                                        GradientStop { position: 1; color: card.look.to }
                                    }
                                    PathSvg {
                                        path: Kit.roundedRectPath(0, 0, card.width, card.height, 6, 6, 6, 6)
                                    }
                                }
                            }
                            Item {
                                // The artwork stays inside the card's corners.
                                anchors.fill: parent
                                anchors.margins: 2
                                clip: true
                                visible: card.filled
                                NameEmblem {
                                    objectName: "genre-art"
                                    anchors.fill: parent
                                    name: card.modelData.name
                                    color: card.look.ink
                                }
                            }
                            Column {
                                visible: card.filled
                                x: 6
                                y: 6
                                width: parent.width - 12
                                spacing: 2
                                Text {
                                    objectName: "genre-name"
                                    horizontalAlignment: Text.AlignLeft
                                    textFormat: Text.PlainText
                                    width: parent.width
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    text: card.modelData.name
                                    color: card.look.ink
                                    font.pixelSize: Theme.fontPx
                                    font.weight: 600
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    text: card.modelData.plays
                                    color: card.look.ink
                                    font.pixelSize: Theme.fontPx * 0.75
                                }
                            }
                            Icon {
                                visible: card.filled
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                anchors.margins: 6
                                path: "icons/play.svg"
                                size: 14
                                color: card.look.ink
                            }
                            disabled: !filled
                            cursorShape: filled ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onActivated: page.stats.playNamed(2, card.index)
                        }
                    }
                }
            }

            SectionFrame {
                objectName: "stats-section-recent-listens"
                title: I18n.t("stats-section-recent-listens")
                width: column.width
                EmptyNote {
                    visible: !(page.stats && page.stats.recent.length > 0)
                    note: page.stats ? page.stats.emptyText : ""
                }
                Column {
                    width: parent.width
                    spacing: 4
                    Repeater {
                        model: SteadyRows {
                            rows: page.stats ? page.stats.recent : []
                            keyRole: "key"
                        }
                        delegate: Item {
                            id: recentRow
                            required property int index
                            required property var modelData
                            objectName: "recent-row-" + index
                            width: parent.width
                            height: 32
                            HoverHandler { id: recentHover }
                            Tooltip { text: modelData.tooltip; tipId: "" }
                            RowLayout {
                                anchors.fill: parent
                                spacing: 8
                                StatsThumb {
                                    Layout.preferredWidth: 28
                                    Layout.preferredHeight: 28
                                    size: 28
                                    image: recentRow.modelData.thumb
                                }
                                Column {
                                    id: recentText
                                    Layout.fillWidth: true
                                    Row {
                                        width: parent.width
                                        spacing: 4
                                        Icon {
                                            visible: recentRow.modelData.live
                                            anchors.verticalCenter: parent.verticalCenter
                                            path: "icons/radio.svg"
                                            size: 12
                                            color: Theme.textMuted
                                        }
                                        Text {
                                            objectName: "recent-title"
                                            horizontalAlignment: Text.AlignLeft
                                            textFormat: Text.PlainText
                                            // Outside text: a tab or line break in
                                            // a title keeps to the row's one line.
                                            width: parent.width - (recentRow.modelData.live ? 16 : 0)
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                            text: recentRow.modelData.title
                                            color: Theme.textBright
                                            font.pixelSize: Theme.fontPx * 0.875
                                        }
                                    }
                                    Text {
                                        objectName: "recent-subtitle"
                                        horizontalAlignment: Text.AlignLeft
                                        textFormat: Text.PlainText
                                        visible: text.length > 0
                                        width: parent.width
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        text: recentRow.modelData.subtitle
                                        color: Theme.textSecondary
                                        font.pixelSize: Theme.fontPx * 0.75
                                    }
                                }
                                Item {
                                    Layout.preferredWidth: 28
                                    Layout.preferredHeight: 28
                                    IconAction {
                                        id: recentPlay
                                        objectName: "recent-" + recentRow.index
                                        anchors.centerIn: parent
                                        visible: recentRow.modelData.playable
                                        opacity: recentHover.hovered || recentPlay.activeFocus ? 1 : 0
                                        icon: "icons/play.svg"
                                        onTriggered: page.stats.playListen(1, recentRow.index)
                                        tipText: I18n.t("stats-play-this-track")
                                        tipId: ""
                                    }
                                }
                                Text {
                                    objectName: "recent-ago"
                                    textFormat: Text.PlainText
                                    text: recentRow.modelData.ago
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.75
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The clear dialog: a scrim and a card with the choices the counts allow.
    Rectangle {
        objectName: "stats-clear-dialog"
        anchors.fill: parent
        visible: page.stats !== null && page.stats.clearOpen
        color: Qt.rgba(0, 0, 0, 102 / 255)
        // Tab goes round the card's choices, never to the page behind.
        KeyContext.modal: true
        MouseArea { anchors.fill: parent }
        Rectangle {
            objectName: "stats-clear-card"
            anchors.centerIn: parent
            // 380 wide unless the choices need more on one row (longer labels
            // in some languages), never past the window.
            width: Math.min(parent.width - 24, Math.max(380, buttonRow.implicitWidth + 32))
            height: dialogColumn.implicitHeight + 32
            radius: 8
            color: Theme.bgMenuRaw
            border.color: Theme.borderLight
            Column {
                id: dialogColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: I18n.t("listens-clear-title")
                    color: Theme.textBright
                    font.pixelSize: Theme.fontPx
                    font.weight: 600
                }
                Text {
                    objectName: "stats-clear-body"
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: page.stats ? page.stats.clearBody : ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.8125
                }
                Row {
                    id: buttonRow
                    objectName: "stats-clear-buttons"
                    anchors.right: parent.right
                    spacing: 8
                    DialogButton {
                        objectName: "stats-clear-cancel"
                        label: I18n.t("settings-common-cancel")
                        onActivated: page.stats.cancelClear()
                    }
                    DialogButton {
                        objectName: "stats-clear-imported"
                        visible: page.stats !== null && page.stats.clearHasImported
                        label: I18n.t("listens-clear-imported")
                        onActivated: page.stats.clearImported()
                    }
                    DialogButton {
                        objectName: "stats-clear-everything"
                        primary: true
                        label: I18n.t(page.stats && page.stats.clearHasImported
                                      ? "listens-clear-everything" : "settings-confirm-clear")
                        onActivated: page.stats.clearEverything()
                    }
                }
            }
        }
    }
}
