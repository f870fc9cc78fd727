import QtQuick
import Zyv.Kit

// The notice of a panel whose kind this build does not know.
Item {
    id: root
    property var panel
    objectName: "invalid-panel"

    Text {
        objectName: "invalid-panel-notice"
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.margins: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx
        text: root.panel ? root.panel.notice : ""
    }
}
