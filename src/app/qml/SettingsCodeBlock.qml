import QtQuick
import QtQuick.Controls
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
        implicitHeight: scroll.height + 12
        radius: 4
        color: Theme.bgControl
        // A code block keeps its lines whole (a path breaks nowhere): a line
        // wider than the block scrolls sideways, with its bar under the text,
        // instead of running past the block's edge.
        Flickable {
            id: scroll
            objectName: host.extra.name + "-scroll"
            readonly property bool overflows: contentWidth > width
            x: 8
            y: 6
            width: parent.width - 16
            height: code.implicitHeight + (overflows ? bar.height + 2 : 0)
            contentWidth: code.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: overflows
            clip: true
            Text {
                id: code
                objectName: host.extra.name
                width: Math.max(implicitWidth, scroll.width)
                textFormat: Text.MarkdownText
                text: host.extra.markdown
                color: Theme.text
                font.pixelSize: host.small
            }
            ScrollBar.horizontal: ScrollBar {
                id: bar
                objectName: host.extra.name + "-hscroll"
                policy: scroll.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
        }
    }
}
