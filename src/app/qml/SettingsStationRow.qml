import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// One saved station: its name (or address) over its address, and remove.
Rectangle {
    // The settings window's item this element draws: its roles and extras.
    required property var host
    implicitHeight: stationLines.implicitHeight + 12
    radius: 6
    color: "transparent"
    border.width: 1
    border.color: Theme.border
    ColumnLayout {
        id: stationLines
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 48
        spacing: 2
        Text {
            objectName: "station-name"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: host.label
            elide: Text.ElideRight
            color: Theme.text
            font.pixelSize: Theme.fontPx * 0.875
        }
        Text {
            objectName: "station-url"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: host.extra.url
            elide: Text.ElideMiddle
            color: Theme.textMuted
            font.pixelSize: host.small
        }
    }
    IconButton {
        objectName: "remove-station"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        icon: "icons/close.svg"
        onActivated: host.settings.press(host.itemKey, "remove")
    }
}
