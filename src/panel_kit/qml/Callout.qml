import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// A status report: the tone's icon and the title, then the lines in small
// muted text; tinted in the tone's colour with a 2 px border on the left.
// Inline, header and lines run on one wrapping line.
Item {
    id: callout
    property int tone: 0  // 0 info, 1 ok, 2 warn, 3 error
    property string title
    property var lines: []
    property bool inline: false
    readonly property color toneColor: Kit.toneColor(tone, Theme.textMuted)

    implicitWidth: content.implicitWidth + 20
    implicitHeight: content.implicitHeight + 16

    KitRect {
        objectName: "callout-frame"
        anchors.fill: parent
        radius: 6
        color: Kit.withAlpha(callout.toneColor, 28 / 255)
        borderLeft: 2
        borderColor: callout.toneColor
    }

    Item {
        id: content
        x: 12
        y: 8
        width: callout.width - 20
        implicitWidth: callout.inline ? flow.implicitWidth : column.implicitWidth
        implicitHeight: callout.inline ? flow.height : column.implicitHeight

        Component {
            id: header
            Row {
                objectName: "callout-header"
                spacing: 8
                Icon {
                    objectName: "callout-icon"
                    anchors.verticalCenter: parent.verticalCenter
                    path: Kit.toneIcon(callout.tone)
                    color: callout.toneColor
                    size: Theme.fontPx
                }
                // Wraps rather than runs past the callout when it is narrow.
                Text {
                    objectName: "callout-title"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, Math.max(0, content.width - Theme.fontPx - 8))
                    text: callout.title
                    color: Theme.textBright
                    font.pixelSize: Theme.fontPx
                    wrapMode: Text.Wrap
                }
            }
        }

        ColumnLayout {
            id: column
            visible: !callout.inline
            width: parent.width
            spacing: 8
            Loader { sourceComponent: header; active: !callout.inline }
            ColumnLayout {
                objectName: "callout-body"
                Layout.leftMargin: 24
                Layout.fillWidth: true
                spacing: 8
                LayoutRepeater {
                    model: callout.inline ? [] : callout.lines
                    Text {
                        objectName: "callout-line"
                        Layout.fillWidth: true
                        text: modelData
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        Flow {
            id: flow
            visible: callout.inline
            width: parent.width
            spacing: 8
            Loader { sourceComponent: header; active: callout.inline }
            Repeater {
                model: callout.inline ? callout.lines : []
                Text {
                    objectName: "callout-line"
                    width: Math.min(implicitWidth, flow.width)
                    text: modelData
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
