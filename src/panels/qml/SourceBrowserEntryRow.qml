import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// One strip row: art (with the level bars while it plays) and two lines.
Rectangle {
    id: entryRow
    required property var host
    property var entry: ({})
    implicitHeight: 40
    color: entry.picked === true ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.149) : "transparent"
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8; anchors.rightMargin: 8
        spacing: 8
        SourceBrowserArtCell {
            size: 32
            picture: entryRow.entry.picture
            PlayingBars {
                visible: entryRow.entry.playing === true && host.visible
                size: 32
                player: host.panel.player
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text {
                objectName: "source-entry-title"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: Kit.oneLine(entryRow.entry.title || "")
                color: entryRow.entry.playing === true ? Theme.accent : Theme.text
                font.pixelSize: Theme.fontPx * 0.875
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text.length > 0
                elide: Text.ElideRight
                text: Kit.oneLine(entryRow.entry.subtitle || "")
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: (mouse) => host.pressEntry(entryRow.entry, mouse, this, 1)
        onDoubleClicked: (mouse) => host.pressEntry(entryRow.entry, mouse, this, 2)
    }
}
