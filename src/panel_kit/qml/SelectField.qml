import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The closed look of a drop-down choice: the current choice at the left, a
// chevron at the right end, 190 x 22 unless the caller says otherwise,
// radius 6, on bg_control. While its popup is open (`selected`) the border
// and the chevron are in the accent. It chooses nothing itself: a press is
// reported to the popup that owns it, which handles the keys too. The
// caller names it (objectName).
Item {
    id: field
    property string label
    property bool muted: false
    property bool selected: false
    property color textColor: Theme.text
    readonly property bool hovered: area.containsMouse
    signal pressed()

    implicitWidth: 190
    implicitHeight: 22
    clip: true

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 6
        color: field.hovered ? Theme.bgControlHover : Theme.bgControl
        border.width: 1
        border.color: field.selected ? Theme.accent : Theme.border
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4
        Item {
            objectName: "select-label-box"
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
            Layout.fillHeight: true
            clip: true
            // A choice longer than the field ends in an ellipsis, not
            // cut through a word.
            Text {
                objectName: "select-label"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: field.label
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                color: field.muted ? Theme.textMuted : field.textColor
                font.pixelSize: Theme.fontPx * 0.75
            }
        }
        Icon {
            objectName: "chevron"
            path: "icons/chevron-down.svg"
            size: 12
            color: field.selected ? Theme.accent : Theme.textMuted
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onPressed: field.pressed()
    }
}
