import QtQuick
import Zyv.Kit

// An arrow of the field list: 12 px, muted, the accent under the
// pointer; disabled it is faint and moves nothing. It keeps its press
// either way, so a press on it never shows or hides the field. A tab stop
// while it can move: Enter or Space moves as a press does.
FocusControl {
    id: arrow
    property string path
    signal moved()
    width: 12
    height: 12
    ringRadius: 3
    cursorShape: disabled ? Qt.ArrowCursor : Qt.PointingHandCursor
    onActivated: moved()
    Icon {
        anchors.fill: parent
        size: 12
        path: arrow.path
        color: arrow.disabled ? Theme.textFaint : arrow.hovered ? Theme.accent : Theme.textMuted
    }
    // A press on a disabled arrow, or just beside one, is kept from the row.
    MouseArea {
        anchors.fill: parent
        anchors.margins: -2
        z: -1
        acceptedButtons: Qt.LeftButton
    }
}
