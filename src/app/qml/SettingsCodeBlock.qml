import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

ColumnLayout {
    // The settings window's item this element draws: its roles and extras.
    required property var host
    spacing: 4
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: host.label
        color: Theme.text
        font.pixelSize: Theme.fontPx * 0.875
    }
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        visible: text.length > 0
        text: host.description !== undefined && host.description !== null
              ? host.description : ""
        wrapMode: Text.Wrap
        color: Theme.textMuted
        font.pixelSize: host.small
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: code.implicitHeight + 12
        radius: 4
        color: Theme.bgControl
        Text {
            id: code
            objectName: host.extra.name
            x: 8
            y: 6
            width: parent.width - 16
            textFormat: Text.MarkdownText
            text: host.extra.markdown
            wrapMode: Text.WrapAnywhere
            color: Theme.text
            font.pixelSize: host.small
        }
    }
}
