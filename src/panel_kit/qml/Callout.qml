import QtQuick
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
        // The unwrapped header and lines, never the width they were given.
        implicitWidth: callout.inline ? flow.implicitWidth
                                      : Math.max(blockHeader.item ? blockHeader.item.natural : 0,
                                                 24 + linesWidth)
        readonly property real linesWidth: {
            let widest = 0
            for (let i = 0; i < lineRepeater.count; ++i) {
                const line = lineRepeater.itemAt(i)
                if (line) widest = Math.max(widest, line.implicitWidth)
            }
            return widest
        }
        implicitHeight: callout.inline ? flow.height : column.implicitHeight

        Component {
            id: header
            Row {
                objectName: "callout-header"
                // Its width with the title on one line.
                readonly property real natural: headerIcon.width + spacing + title.implicitWidth
                spacing: 8
                Icon {
                    id: headerIcon
                    objectName: "callout-icon"
                    anchors.verticalCenter: parent.verticalCenter
                    path: Kit.toneIcon(callout.tone)
                    color: callout.toneColor
                    size: Theme.fontPx
                }
                // Wraps rather than runs past the callout when it is narrow.
                Text {
                    id: title
                    objectName: "callout-title"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, Math.max(0, content.width - Theme.fontPx - 8))
                    text: callout.title
                    color: Theme.textBright
                    font.pixelSize: Theme.fontPx
                    wrapMode: Text.Wrap
                }
            }
        }

        // Placed by bindings and a positioner, not by layouts: a layout hands
        // its texts their width in its first polish, so the callout read one
        // unwrapped line when made and grew after; a list view that makes it
        // above what shows dropped it and made it again, short, on every
        // pass of that same polish.
        Item {
            id: column
            visible: !callout.inline
            width: parent.width
            implicitHeight: blockHeader.height + 8 + body.height
            Loader { id: blockHeader; sourceComponent: header; active: !callout.inline }
            Column {
                id: body
                objectName: "callout-body"
                x: 24
                y: blockHeader.height + 8
                width: Math.max(0, parent.width - 24)
                spacing: 8
                Repeater {
                    id: lineRepeater
                    model: callout.inline ? [] : callout.lines
                    Text {
                        objectName: "callout-line"
                        textFormat: Text.PlainText
                        width: parent.width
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
                    textFormat: Text.PlainText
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
