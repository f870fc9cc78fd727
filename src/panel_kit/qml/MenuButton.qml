import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// The trigger of a drop-down menu: an icon, an optional label cut with "…"
// when the button is narrower than its content, and a small chevron in the
// accent while the menu is open. Padding 2 and 8, radius 6, bg_control
// (bg_control_active while open). Not a tab stop: the open menu takes the
// keys. The caller names it (objectName) and gives the menu, which opens
// below it on a left press.
Item {
    id: button
    property string label
    property string icon
    property Menu menu: null
    property bool selected: menu !== null && menu.visible
    readonly property bool hovered: area.containsMouse
    signal pressed()

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 4

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 6
        color: button.hovered ? Theme.bgControlHover
                              : button.selected ? Theme.bgControlActive : Theme.bgControl
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4
        Icon {
            objectName: "button-icon"
            path: button.icon
            size: 14
            color: Theme.text
        }
        Text {
            objectName: "button-label"
            textFormat: Text.PlainText
            visible: button.label.length > 0
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: button.label
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            color: Theme.text
            font.pixelSize: Theme.fontPx * 0.75
        }
        Icon {
            objectName: "chevron"
            path: "icons/chevron-down.svg"
            size: 10
            color: button.selected ? Theme.accent : Theme.textMuted
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onPressed: {
            button.pressed()
            if (button.menu) button.menu.popup(button, 0, button.height + 2)
        }
    }
}
