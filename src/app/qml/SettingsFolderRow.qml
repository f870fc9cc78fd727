import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

ColumnLayout {
    // The settings window's item this element draws: its roles and extras.
    required property var host
    readonly property SourceTableColumns columns: SourceTableColumns { pixelSize: host.small }
    spacing: 4
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Row {
            id: pathCell
            Layout.fillWidth: true
            spacing: 4
            clip: true
            // Cut at the left, so the folder's own name stays in sight.
            Text {
                objectName: "folder-path"
                textFormat: Text.PlainText
                text: host.extra.path
                elide: Text.ElideLeft
                width: Math.min(implicitWidth, pathCell.width
                                - (unreachableMark.visible ? unreachableMark.width + pathCell.spacing : 0))
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.875
            }
            Icon {
                id: unreachableMark
                objectName: "unreachable-" + host.extra.path
                visible: host.extra.unreachable
                anchors.verticalCenter: parent.verticalCenter
                path: "icons/triangle-alert.svg"
                size: 14
                color: Theme.errorText
                Tooltip { text: host.extra.tip; tipId: "" }
            }
        }
        Text {
            objectName: "folder-tracks"
            textFormat: Text.PlainText
            Layout.preferredWidth: Math.max(columns.tracks, Math.ceil(implicitWidth))
            horizontalAlignment: Text.AlignRight
            text: host.extra.tracks
            color: Theme.text
            font.pixelSize: host.small
        }
        Text {
            objectName: "folder-albums"
            textFormat: Text.PlainText
            Layout.preferredWidth: Math.max(columns.albums, Math.ceil(implicitWidth))
            horizontalAlignment: Text.AlignRight
            text: host.extra.albums
            color: Theme.text
            font.pixelSize: host.small
        }
        Text {
            objectName: "folder-size"
            textFormat: Text.PlainText
            Layout.preferredWidth: Math.max(columns.size, Math.ceil(implicitWidth))
            horizontalAlignment: Text.AlignRight
            text: host.extra.size
            color: Theme.text
            font.pixelSize: host.small
        }
        Item {
            Layout.preferredWidth: columns.actions
            implicitHeight: remove.implicitHeight
            IconButton {
                id: remove
                objectName: "remove-folder"
                anchors.right: parent.right
                icon: "icons/close.svg"
                opacity: host.extra.dimmed ? 0.5 : 1
                onActivated: host.settings.press(host.itemKey, "remove")
            }
        }
    }
    Callout {
        visible: host.extra.portal === true
        Layout.fillWidth: true
        title: host.extra.portalTitle !== undefined ? host.extra.portalTitle : ""
        lines: host.extra.portal === true
               ? [host.extra.portalNote, host.extra.portalHint] : []
    }
    RowLayout {
        visible: host.extra.portal === true
        Layout.fillWidth: true
        spacing: 8
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: command.implicitHeight + 8
            radius: 4
            color: Theme.bgControl
            Text {
                id: command
                objectName: "portal-command"
                textFormat: Text.PlainText
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 12
                elide: Text.ElideMiddle
                text: host.extra.command !== undefined ? host.extra.command : ""
                color: Theme.textMuted
                font.family: "monospace"
                font.pixelSize: host.small
            }
        }
        SmallButton {
            label: host.extra.copy !== undefined ? host.extra.copy.label : ""
            icon: "icons/copy.svg"
            onActivated: host.settings.press(host.itemKey, "copy")
        }
    }
}
