import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Panels

// The signals window's page: with a main window, the live strip (the
// spectrum of what plays with the band signals' ranges marked on it, and
// every signal's meter beside it) and the transport; then the scrolling
// editor with "About Signals" and the pool list; without one, the note saying
// why nothing moves.
Rectangle {
    id: page
    property var signalsWindow: null
    readonly property bool live: signalsWindow !== null && signalsWindow.live

    objectName: "signals-window"
    anchors.fill: parent
    color: Theme.bgElevated

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "signals-live"
            visible: page.live
            Layout.fillWidth: true
            Layout.preferredHeight: 132
            Layout.margins: 12
            radius: 6
            // Darker than the meters' track, so a resting meter still shows.
            color: Theme.bgRoot
            clip: true
            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12
                // The spectrum keeps the strip's whole height, its band marks'
                // names clear of the meters beside it. Made only with a live
                // view, so a standalone window holds none.
                Loader {
                    objectName: "signals-live-view"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    active: page.signalsWindow !== null && page.signalsWindow.liveView !== null
                    sourceComponent: SpectrumPanel {
                        panel: page.signalsWindow.liveView
                        // The strip's own rounded ground shows through.
                        color: "transparent"
                    }
                }
                // Every signal's meter beside it, in pool order, in as few
                // columns as let the strip's height hold them all. The columns
                // take at most three fifths of the strip, none narrower than
                // 150 px; what they cannot hold scrolls, so each meter can be
                // reached.
                GridView {
                    id: meters
                    objectName: "signals-live-meters"
                    readonly property int rows: Math.max(1, Math.floor(height / cellHeight))
                    readonly property real room: (parent.width - parent.spacing) * 0.6
                    readonly property int columns: Math.max(1, Math.min(Math.ceil(count / rows),
                                                                        Math.floor(room / 150)))
                    readonly property bool overflows: count > rows * columns
                    visible: count > 0
                    Layout.fillHeight: true
                    Layout.preferredWidth: Math.min(columns * 220, Math.max(room, 150))
                    cellHeight: 18
                    cellWidth: Math.floor((width - (overflows ? 10 : 0)) / columns)
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: overflows
                    ScrollBar.vertical: ScrollBar {
                        policy: meters.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
                    model: page.signalsWindow && page.signalsWindow.host
                           ? page.signalsWindow.host.signalIds : []
                    delegate: RowLayout {
                        id: strip
                        required property string modelData
                        width: meters.cellWidth - 8
                        height: meters.cellHeight
                        spacing: 8
                        Text {
                            textFormat: Text.PlainText
                            Layout.preferredWidth: Math.min(120, strip.width * 0.55)
                            elide: Text.ElideRight
                            text: {
                                const host = page.signalsWindow.host
                                const revision = host.revision
                                const view = host.rowView(strip.modelData)
                                return view.found ? view.label : ""
                            }
                            color: Theme.text
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        SignalMeterBar {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 6
                            host: page.signalsWindow.host
                            signalId: strip.modelData
                        }
                    }
                }
            }
        }

        MiniTransportRow {
            visible: page.live
            Layout.leftMargin: 12
            Layout.bottomMargin: 12
            player: page.signalsWindow ? page.signalsWindow.player : null
            random: true
        }

        Flickable {
            id: editor
            objectName: "signals"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: editorColumn.implicitHeight + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: editor.contentHeight > editor.height ? ScrollBar.AlwaysOn
                                                             : ScrollBar.AlwaysOff
            }

            // A control reached with Tab scrolls into sight.
            FocusReveal { flickable: editor }

            Column {
                id: editorColumn
                x: 12
                y: 12
                width: editor.width - 24
                spacing: 16

                Column {
                    width: parent.width
                    spacing: 4
                    // A tab stop: Enter or Space opens or closes the section as
                    // a press does.
                    FocusControl {
                        objectName: "signals-about-toggle"
                        width: parent.width
                        height: aboutRow.implicitHeight + 5
                        ringRadius: 4
                        onActivated: page.signalsWindow.toggleAbout()
                        Row {
                            id: aboutRow
                            spacing: 4
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                path: page.signalsWindow && page.signalsWindow.about
                                      ? "icons/chevron-down.svg" : "icons/chevron-right.svg"
                                size: 12
                                color: Theme.textFaint
                            }
                            Text {
                                textFormat: Text.PlainText
                                text: I18n.t("signals-about-toggle")
                                color: Theme.textFaint
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.border
                        }
                    }
                    Column {
                        objectName: "signals-about"
                        visible: page.signalsWindow !== null && page.signalsWindow.about
                        width: parent.width
                        spacing: 4
                        Row {
                            width: parent.width
                            spacing: 4
                            Icon {
                                path: "icons/audio-waveform.svg"
                                size: Theme.fontPx * 0.75
                                color: Theme.text
                            }
                            Text {
                                objectName: "signals-blurb-marked"
                                textFormat: Text.PlainText
                                width: parent.width - 16
                                wrapMode: Text.Wrap
                                text: I18n.t("signals-blurb-marked")
                                color: Theme.textFaint
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                        }
                        Repeater {
                            model: ["signals-blurb-what", "signals-blurb-total",
                                    "signals-blurb-shared"]
                            delegate: Text {
                                textFormat: Text.PlainText
                                required property string modelData
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: I18n.t(modelData)
                                color: Theme.textFaint
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                        }
                    }
                }

                SignalPoolList {
                    width: parent.width
                    host: page.signalsWindow ? page.signalsWindow.host : null
                }
            }
        }

        Rectangle {
            objectName: "signals-no-library"
            visible: page.signalsWindow !== null && !page.live
            Layout.fillWidth: true
            // The top border stands above the 8 px padding, not inside it.
            Layout.preferredHeight: noteBorder.height + 8 + note.implicitHeight + 8
            color: "transparent"
            Rectangle {
                id: noteBorder
                width: parent.width
                height: 1
                color: Theme.border
            }
            Text {
                id: note
                textFormat: Text.PlainText
                x: 12
                y: noteBorder.height + 8
                width: parent.width - 24
                wrapMode: Text.Wrap
                text: I18n.t("signals-no-library")
                color: Theme.warningText
                font.pixelSize: Theme.fontPx * 0.75
            }
        }
    }
}
