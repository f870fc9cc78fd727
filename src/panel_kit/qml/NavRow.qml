import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// One row of a settings window's page list, named "nav:" and its label: a
// 14 px icon 8 px before the label, padding 4 and 12, radius 6. The current
// page's row rests on bg_control_active and does not change under the
// pointer; others take bg_control_hover. A muted row shows icon and label in
// text_muted.
FocusControl {
    id: row
    property string label
    property string icon
    property bool selected: false
    property bool muted: false
    // The label's size: the app's text size unless the window sets its own.
    property real labelPx: Theme.fontPx

    objectName: "nav:" + label
    implicitWidth: content.implicitWidth + 24
    implicitHeight: content.implicitHeight + 8
    Layout.fillWidth: true

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 6
        color: row.selected ? Theme.bgControlActive
                            : row.hovered ? Theme.bgControlHover : "transparent"
    }

    Row {
        id: content
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Icon {
            id: navIcon
            objectName: "nav-icon"
            anchors.verticalCenter: parent.verticalCenter
            path: row.icon
            size: 14
            color: row.muted ? Theme.textMuted : Theme.text
        }
        Text {
            objectName: "nav-label"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            // A name longer than the row leaves ("Comportement" in a
            // narrow sidebar) ends in "…" before the row's right padding.
            width: Math.min(implicitWidth,
                            Math.max(0, row.width - content.x - 12 - navIcon.width - content.spacing))
            elide: Text.ElideRight
            text: row.label
            color: row.muted ? Theme.textMuted : Theme.text
            font.pixelSize: row.labelPx
        }
    }
}
