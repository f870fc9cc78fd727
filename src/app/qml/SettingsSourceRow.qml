import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A source of the table besides the folders: a Subsonic server (its
// title and pencil open its dialog, the x asks to remove it) or a plugin
// source with its On/Off chip and no actions.
RowLayout {
    // The settings window's item this element draws: its roles and extras.
    required property var host
    readonly property SourceTableColumns columns: SourceTableColumns { pixelSize: host.small }
    objectName: "source"
    spacing: 8
    Icon {
        path: host.extra.icon !== undefined ? host.extra.icon : "icons/database.svg"
        size: 14
        color: Theme.textMuted
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        Text {
            objectName: host.extra.name !== undefined ? host.extra.name : "source-title"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: host.extra.title
            elide: Text.ElideRight
            color: Theme.text
            font.pixelSize: Theme.fontPx * 0.875
            MouseArea {
                anchors.fill: parent
                enabled: host.extra.editable === true
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: host.settings.press(host.itemKey, "edit")
            }
        }
        Text {
            objectName: "source-state"
            textFormat: Text.PlainText
            visible: host.extra.chip !== true
            Layout.fillWidth: true
            text: host.extra.state
            elide: Text.ElideRight
            color: Theme.textMuted
            font.pixelSize: host.small
        }
        Rectangle {
            objectName: "source-chip"
            visible: host.extra.chip === true
            implicitWidth: chipText.implicitWidth + 10
            implicitHeight: chipText.implicitHeight + 2
            radius: height / 2
            color: Theme.bgElevated
            border.width: 1
            border.color: Theme.border
            Text {
                id: chipText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: host.extra.state
                color: Theme.textMuted
                font.pixelSize: host.small
            }
        }
    }
    Text {
        objectName: "source-tracks"
        textFormat: Text.PlainText
        Layout.preferredWidth: Math.max(columns.tracks, Math.ceil(implicitWidth))
        horizontalAlignment: Text.AlignRight
        text: host.extra.tracks
        color: Theme.text
        font.pixelSize: host.small
    }
    Text {
        objectName: "source-albums"
        textFormat: Text.PlainText
        Layout.preferredWidth: Math.max(columns.albums, Math.ceil(implicitWidth))
        horizontalAlignment: Text.AlignRight
        text: host.extra.albums
        color: Theme.text
        font.pixelSize: host.small
    }
    Text {
        objectName: "source-size"
        textFormat: Text.PlainText
        Layout.preferredWidth: Math.max(columns.size, Math.ceil(implicitWidth))
        horizontalAlignment: Text.AlignRight
        text: host.extra.size
        color: Theme.text
        font.pixelSize: host.small
    }
    Row {
        Layout.preferredWidth: columns.actions
        layoutDirection: Qt.RightToLeft
        spacing: 4
        IconButton {
            objectName: "remove-source"
            visible: host.extra.editable === true
            icon: "icons/close.svg"
            opacity: host.extra.dimmed ? 0.5 : 1
            onActivated: host.settings.press(host.itemKey, "remove")
        }
        IconButton {
            objectName: "edit-source"
            visible: host.extra.editable === true
            icon: "icons/pencil.svg"
            onActivated: host.settings.press(host.itemKey, "edit")
        }
    }
}
