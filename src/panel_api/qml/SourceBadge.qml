import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A track's source: its display name, cut with "…", and the icon its plugin
// declares at 12 px, which keeps its room.
RowLayout {
    id: badge
    property string sourceKey
    readonly property var look: TrackCells.sourceBadge(sourceKey)

    objectName: "source-badge"
    spacing: 4
    clip: true
    Text {
        objectName: "source-label"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        elide: Text.ElideRight
        text: badge.sourceKey.length > 0 ? badge.look.label : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
    }
    Icon {
        objectName: "source-icon"
        visible: badge.look.icon.length > 0
        Layout.preferredWidth: 12
        Layout.preferredHeight: 12
        path: badge.look.icon
        size: 12
        color: Theme.textMuted
    }
}
