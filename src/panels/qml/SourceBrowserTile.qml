import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A tile: square art with its keep mark, the title and a second line.
Item {
    id: tileItem
    required property var host
    property var tile: ({})
    property real tileWidth: 112
    objectName: "source-tile" + tile.row
    width: tileWidth
    height: tileWidth + 2 + 2 + titleText.implicitHeight + subText.implicitHeight
    HoverHandler { id: tileHover }
    Column {
        spacing: 2
        Item {
            width: tileItem.tileWidth; height: tileItem.tileWidth
            SourceBrowserArtCell {
                size: tileItem.tileWidth
                picture: tileItem.tile.picture
                fallback: tileItem.tile.icon || "icons/music.svg"
            }
            Rectangle {
                objectName: "source-tile-selected" + tileItem.tile.row
                visible: tileItem.tile.selected === true
                anchors.fill: parent
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: Theme.accent
            }
            Rectangle {
                objectName: "source-tile-keep" + tileItem.tile.row
                visible: tileItem.tile.collection === true
                readonly property bool marked: tileItem.tile.kept === true || tileItem.tile.syncing === true
                anchors.top: parent.top; anchors.topMargin: 4
                anchors.right: parent.right; anchors.rightMargin: 4
                width: 24; height: 24
                radius: 6
                color: keepArea.containsMouse ? Theme.bgControlHoverRaw : Theme.bgMenuRaw
                opacity: marked || tileHover.hovered ? 1 : 0
                Loader {
                    objectName: "source-tile-keep-busy"
                    anchors.centerIn: parent
                    active: tileItem.tile.syncing === true && host.visible
                    sourceComponent: Spinner { size: 14; color: Theme.accent }
                }
                Icon {
                    anchors.centerIn: parent
                    visible: tileItem.tile.syncing !== true
                    path: tileItem.tile.kept === true ? "icons/check.svg" : "icons/plus.svg"; size: 14
                    color: tileItem.tile.kept === true ? Theme.accent : Theme.textMuted
                }
                Tooltip {
                    tipId: "source-tile-keep" + tileItem.tile.row
                    text: I18n.t(tileItem.tile.kept === true ? "source-browser-synced" : "source-browser-sync")
                }
                MouseArea {
                    id: keepArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: host.panel.keepRow(tileItem.tile.row)
                }
            }
        }
        Text {
            id: titleText
            textFormat: Text.PlainText
            width: tileItem.tileWidth
            elide: Text.ElideRight
            text: Kit.oneLine(tileItem.tile.title || "")
            color: Theme.text
            font.pixelSize: Theme.fontPx * 0.875
        }
        Text {
            id: subText
            textFormat: Text.PlainText
            width: tileItem.tileWidth
            elide: Text.ElideRight
            text: Kit.oneLine(tileItem.tile.subtitle || "")
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
    }
    MouseArea {
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        property point pressedAt
        onPressed: (mouse) => {
            host.forceActiveFocus()
            pressedAt = Qt.point(mouse.x, mouse.y)
            if (mouse.button === Qt.RightButton)
                host.openRowMenu(tileItem.tile.row, mapToItem(host, mouse.x, mouse.y))
        }
        onClicked: (mouse) => {
            // A press that travelled is a drag, not a click.
            if (mouse.button !== Qt.LeftButton) return
            if (Math.abs(mouse.x - pressedAt.x) > 4 || Math.abs(mouse.y - pressedAt.y) > 4) return
            host.panel.pressTile(tileItem.tile.row, (mouse.modifiers & Qt.ShiftModifier) !== 0,
                                 (mouse.modifiers & Qt.ControlModifier) !== 0, 1)
        }
        onDoubleClicked: (mouse) => {
            if (mouse.button === Qt.LeftButton) host.panel.pressTile(tileItem.tile.row, false, false, 2)
        }
    }
}
