import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The library health window's page: the overview's ring and tag rows, then
// the Tagging, Audio and Files and Structure tiles in a grid whose columns
// the controller picks from the page width this page reports. Over it the
// pass prompt the window hosts. Every value and text comes from the
// controller; clicks go back to it by tile and button index.
Rectangle {
    id: page
    property var health: null
    readonly property var overview: health ? health.overview : ({})

    objectName: "health-window"
    anchors.fill: parent
    color: Theme.bgElevated

    NowPlayingBackdrop {
        objectName: "health-backdrop"
        anchors.fill: parent
        art: page.health ? page.health.nowPlayingArt : null
    }

    Flickable {
        id: scroller
        objectName: "health-page"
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
            // The measuring element: the controller picks the grid from it.
            onWidthChanged: if (page.health) page.health.setContentWidth(width)
            Component.onCompleted: if (page.health) page.health.setContentWidth(width)

            SectionFrame {
                objectName: "health-section-overview"
                title: I18n.t("health-section-overview")
                width: column.width

                RowLayout {
                    width: parent.width
                    spacing: 12

                    Column {
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 4
                        Item {
                            width: 108
                            height: 108
                            ArcGauge {
                                objectName: "health-ring"
                                anchors.fill: parent
                                thickness: 13
                                trackColor: Theme.bgControlActive
                                valueColor: Theme.accent
                                fraction: page.overview.fraction !== undefined
                                          ? page.overview.fraction : 1
                            }
                            Text {
                                objectName: "health-ring-percent"
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: page.overview.percent || ""
                                color: Theme.textBright
                                font.pixelSize: Theme.fontPx * 1.25
                                font.weight: 600
                            }
                        }
                        Text {
                            objectName: "health-overview-complete"
                            textFormat: Text.PlainText
                            width: 108
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: page.overview.complete || ""
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                    }

                    Column {
                        id: checks
                        // The text column holds the wider of its two texts as
                        // drawn at the text size in force, and never less than
                        // the width the controller gives for the base size.
                        readonly property real textColumn: Math.max(
                            (page.overview.textWidth || 64) * Theme.textScale,
                            Math.ceil(Math.max(completeMetrics.advanceWidth,
                                               missingMetrics.advanceWidth)))
                        // The names' column holds the widest name as drawn, and
                        // never less than 64 px: a long word in another language
                        // reads whole.
                        readonly property real labelColumn: {
                            let widest = 64
                            const rows = page.overview.rows || []
                            for (let i = 0; i < rows.length; ++i)
                                widest = Math.max(widest,
                                                  Math.ceil(labelMetrics.advanceWidth(rows[i].label)))
                            return widest
                        }
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 8
                        FontMetrics {
                            id: labelMetrics
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        TextMetrics {
                            id: completeMetrics
                            font.pixelSize: Theme.fontPx * 0.75
                            text: (page.overview.columnTexts || [])[0] || ""
                        }
                        TextMetrics {
                            id: missingMetrics
                            font.pixelSize: Theme.fontPx * 0.75
                            text: (page.overview.columnTexts || [])[1] || ""
                        }
                        Repeater {
                            // Every count and every poll of the measurement hands a
                            // new list: the rows stay and take its values, so the one
                            // the keys are on keeps them.
                            model: SteadyRows { rows: page.overview.rows || []; keyRole: "id" }
                            // A row with tracks to show is a tab stop; Enter,
                            // Space or a press drills down.
                            delegate: FocusControl {
                                id: check
                                required property var modelData
                                required property int index
                                objectName: modelData.id
                                width: parent.width
                                height: checkRow.implicitHeight
                                disabled: !modelData.missing
                                cursorShape: disabled ? Qt.ArrowCursor : Qt.PointingHandCursor
                                ringRadius: 3
                                onActivated: page.health.pressRow(index)

                                RowLayout {
                                    id: checkRow
                                    anchors.fill: parent
                                    spacing: 8
                                    Text {
                                        objectName: "health-check-label"
                                        textFormat: Text.PlainText
                                        Layout.preferredWidth: checks.labelColumn
                                        text: check.modelData.label
                                        color: Theme.textBright
                                        font.pixelSize: Theme.fontPx * 0.75
                                        elide: Text.ElideRight
                                    }
                                    Rectangle {
                                        objectName: "health-check-bar"
                                        Layout.fillWidth: true
                                        Layout.alignment: Qt.AlignVCenter
                                        height: 6
                                        radius: 3
                                        color: Theme.bgControlActive
                                        Rectangle {
                                            objectName: "health-check-fill"
                                            height: parent.height
                                            radius: 3
                                            width: parent.width * check.modelData.fraction
                                            color: Theme.accent
                                        }
                                    }
                                    Text {
                                        objectName: "health-check-text"
                                        textFormat: Text.PlainText
                                        Layout.preferredWidth: checks.textColumn
                                        horizontalAlignment: Text.AlignRight
                                        text: check.modelData.text
                                        color: check.modelData.missing ? Theme.textMuted
                                                                       : Theme.textFaint
                                        font.pixelSize: Theme.fontPx * 0.75
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Repeater {
                model: [
                    { id: "health-section-tags", tiles: "tagTiles" },
                    { id: "health-section-audio", tiles: "audioTiles" },
                    { id: "health-section-files", tiles: "fileTiles" }
                ]
                delegate: SectionFrame {
                    id: section
                    required property var modelData
                    objectName: modelData.id
                    title: I18n.t(modelData.id)
                    width: column.width

                    Column {
                        id: grid
                        objectName: "health-grid"
                        readonly property int cols: page.health ? page.health.columns : 1
                        readonly property var tiles: page.health
                                                     ? page.health[section.modelData.tiles] : []
                        width: parent.width
                        spacing: 8

                        // Rows of `cols` tiles, each tile as tall as its row's tallest.
                        Repeater {
                            model: Math.ceil(grid.tiles.length / grid.cols)
                            delegate: Row {
                                id: tileRow
                                required property int index
                                property real tallest: 0
                                objectName: "health-grid-row"
                                spacing: 8
                                Repeater {
                                    id: rowTiles
                                    model: SteadyRows {
                                        rows: grid.tiles.slice(tileRow.index * grid.cols,
                                                               (tileRow.index + 1) * grid.cols)
                                        keyRole: "titleId"
                                    }
                                    delegate: HealthTile {
                                        width: (grid.width - (grid.cols - 1) * 8) / grid.cols
                                        rowHeight: tileRow.tallest
                                        onImplicitHeightChanged: tileRow.measure()
                                        Component.onCompleted: tileRow.measure()
                                        onPressed: (button) => page.health.pressButton(tile.index,
                                                                                       button)
                                    }
                                }
                                function measure() {
                                    let h = 0
                                    for (let i = 0; i < rowTiles.count; ++i) {
                                        const t = rowTiles.itemAt(i)
                                        if (t) h = Math.max(h, t.implicitHeight)
                                    }
                                    tallest = h
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    PassPrompt {
        prompt: page.health ? page.health.prompt : null
    }
}
