import QtQuick
import Zyv.Kit

// The MilkDrop panel's status: a title, its detail and the action under
// them, centred in the room the panel has. Where that room is short (a
// visualizer row of a hundred pixels) the gaps narrow, the detail keeps the
// lines that fit, elided, or goes, and the title and the action stay whole.
Item {
    id: status
    property string title
    property string detail
    property string action
    signal activated()

    objectName: "milkdrop-status"
    visible: title.length > 0

    readonly property bool roomy: height >= 140
    readonly property real gap: roomy ? 8 : 4
    readonly property real used: titleText.height
                                 + (button.visible ? gap + button.implicitHeight : 0)
    // Whole detail lines that fit beside the title and the action.
    readonly property int detailLines: detail.length === 0 ? 0
        : Math.max(0, Math.floor((height - 8 - used - gap) / Math.max(1, lineMetrics.height)))

    FontMetrics {
        id: lineMetrics
        font.pixelSize: status.Theme.fontPx * 0.75
    }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: status.gap
        Text {
            id: titleText
            objectName: "milkdrop-status-title"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: status.roomy ? 3 : 1
            elide: Text.ElideRight
            text: status.title
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
        Text {
            objectName: "milkdrop-status-detail"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: status.detailLines > 0
            maximumLineCount: Math.max(1, status.detailLines)
            elide: Text.ElideRight
            text: status.detail
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
        SmallButton {
            id: button
            objectName: "milkdrop-add-installed"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: label.length > 0
            label: status.action
            icon: "icons/folder-plus.svg"
            onActivated: status.activated()
        }
    }
}
