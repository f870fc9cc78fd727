import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// What plays from the source browser's source now and what comes next:
// the playing entry, the chip back to the page it began on, and Up Next
// (open, or its first entry on one compact line).
Rectangle {
    id: strip
    required property var host
    objectName: "source-now-playing"
    Layout.fillWidth: true
    visible: host.panel.stripShown
    implicitHeight: visible ? stripColumn.implicitHeight : 0
    color: "transparent"
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
    MouseArea {
        objectName: "source-queue-menu"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => host.openQueueMenu("", mapToItem(host, mouse.x, mouse.y))
    }
    ColumnLayout {
        id: stripColumn
        width: parent.width
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                id: nowHeading
                textFormat: Text.PlainText
                Layout.topMargin: 8; Layout.leftMargin: 8; Layout.bottomMargin: 4
                text: I18n.t("source-browser-now-playing")
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
                font.weight: Font.DemiBold
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                id: chip
                objectName: "source-back-to-playing"
                // What the strip leaves beside the heading, 8 apart: a long
                // label is cut there and its chevron stays in view.
                readonly property real widest: Math.max(0, strip.width - nowHeading.implicitWidth - 24)
                visible: host.panel.backChip.length > 0
                Layout.topMargin: 8; Layout.rightMargin: 8; Layout.bottomMargin: 4
                Layout.maximumWidth: widest
                implicitWidth: chipRow.implicitWidth + 8
                implicitHeight: chipRow.implicitHeight + 2
                radius: 6
                color: chipArea.containsMouse ? Theme.bgControlHover : "transparent"
                Row {
                    id: chipRow
                    x: 4; anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        objectName: "source-back-label"
                        textFormat: Text.PlainText
                        width: Math.min(implicitWidth, Math.max(0, chip.widest - 22))
                        elide: Text.ElideRight
                        text: Kit.oneLine(host.panel.backChip || "")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    Icon {
                        objectName: "source-back-chevron"
                        anchors.verticalCenter: parent.verticalCenter
                        path: "icons/chevron-right.svg"; size: 12
                        color: Theme.textMuted
                    }
                }
                MouseArea {
                    id: chipArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: host.panel.returnToPlaying()
                }
            }
        }
        SourceBrowserEntryRow {
            objectName: "source-now"
            host: strip.host
            Layout.fillWidth: true
            entry: strip.host.panel.nowEntry
        }
        RowLayout {
            visible: host.panel.upNext.length > 0
            Layout.fillWidth: true
            Layout.rightMargin: 4
            Text {
                textFormat: Text.PlainText
                Layout.topMargin: 8; Layout.leftMargin: 8; Layout.bottomMargin: 4
                text: I18n.t("source-browser-up-next")
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
                font.weight: Font.DemiBold
            }
            Item { Layout.fillWidth: true }
            IconButton {
                objectName: "source-up-next-toggle"
                icon: host.panel.upNextOpen ? "icons/chevron-up.svg" : "icons/chevron-down.svg"
                onActivated: host.panel.toggleUpNext()
            }
        }
        LayoutRepeater {
            model: host.panel.upNextOpen ? host.panel.upNext : []
            delegate: SourceBrowserEntryRow {
                host: strip.host
                required property var modelData
                required property int index
                objectName: "source-next" + index
                Layout.fillWidth: true
                entry: modelData
            }
        }
        // Closed: the first entry on one compact line.
        Rectangle {
            id: compact
            objectName: "source-next"
            readonly property var entry: host.panel.upNext.length > 0 ? host.panel.upNext[0] : ({})
            visible: !host.panel.upNextOpen && host.panel.upNext.length > 0
            Layout.fillWidth: true
            // A row's 40 px, grown when the three lines need more (a larger
            // text size): the artist is never cut at the strip's edge.
            implicitHeight: visible ? Math.max(40, Math.ceil(compactLines.implicitHeight) + 4) : 0
            color: compact.entry.picked === true
                   ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.149) : "transparent"
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8; anchors.rightMargin: 8
                spacing: 8
                SourceBrowserArtCell {
                    size: 20
                    picture: compact.entry.picture
                    fallback: "icons/music.svg"
                }
                ColumnLayout {
                    id: compactLines
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        objectName: "source-next-word"
                        textFormat: Text.PlainText
                        text: I18n.t("source-browser-up-next")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    Text {
                        objectName: "source-next-title"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        text: Kit.oneLine(compact.entry.title || "")
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.8125
                    }
                    Text {
                        objectName: "source-next-artist"
                        textFormat: Text.PlainText
                        visible: (compact.entry.subtitle || "").length > 0
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        text: Kit.oneLine(compact.entry.subtitle || "")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressed: (mouse) => host.pressEntry(compact.entry, mouse, this, 1)
                onDoubleClicked: (mouse) => host.pressEntry(compact.entry, mouse, this, 2)
            }
        }
    }
}
