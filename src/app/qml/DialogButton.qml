import QtQuick
import Zyv.Kit

// A text button of the app's dialogs: plain or primary (accent filled).
Rectangle {
    id: button
    property string text
    property bool primary: false
    property bool enabled: true
    signal clicked()

    implicitWidth: label.implicitWidth + 24
    implicitHeight: 28
    radius: 6
    opacity: enabled ? 1 : 0.5
    color: primary ? (area.containsMouse ? Theme.accentHover : Theme.accent)
                   : (area.containsMouse ? Theme.bgControlHover : Theme.bgControl)
    border.color: primary ? "transparent" : Theme.border

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: button.primary ? Theme.textOnAccent : Theme.text
        font.pixelSize: Theme.fontPx
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: if (button.enabled) button.clicked()
    }
}
