import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A shader waiting for approval: its notes, the code it would run (the
// first lines, then how many more) and the row's buttons.
Column {
    id: approvalNotice
    // The settings item this row draws: its roles, its controller and menus.
    required property var host
    spacing: 12
    Column {
        width: parent.width
        spacing: 2
        Repeater {
            model: host.notes
            Text {
                textFormat: Text.PlainText
                required property string modelData
                width: parent.width
                text: modelData
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
                wrapMode: Text.Wrap
            }
        }
    }
    Rectangle {
        width: parent.width
        height: Math.min(280, codeLines.implicitHeight + 16)
        radius: 6
        color: Theme.bgControl
        Flickable {
            objectName: "panel-shader-pending"
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            contentHeight: codeLines.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: codeLines
                width: parent.width
                Repeater {
                    model: host.code
                    Text {
                        textFormat: Text.PlainText
                        required property string modelData
                        text: modelData
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                        font.family: "monospace"
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    visible: host.codeMore.length > 0
                    text: host.codeMore
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.75
                }
            }
        }
    }
    PanelSettingsRowButtons { host: approvalNotice.host }
}
