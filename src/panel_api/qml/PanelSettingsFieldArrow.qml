import QtQuick
import Zyv.Kit

// An arrow of the field list: 12 px, muted, the accent under the
// pointer; disabled it is faint and moves nothing. It keeps its press
// either way, so a press on it never shows or hides the field.
Item {
    id: arrow
    property string path
    property bool disabled: false
    signal moved()
    width: 12
    height: 12
    Icon {
        anchors.fill: parent
        size: 12
        path: arrow.path
        color: arrow.disabled ? Theme.textFaint
                              : arrowArea.containsMouse ? Theme.accent : Theme.textMuted
    }
    MouseArea {
        id: arrowArea
        anchors.fill: parent
        anchors.margins: -2
        hoverEnabled: !arrow.disabled
        cursorShape: arrow.disabled ? Qt.ArrowCursor : Qt.PointingHandCursor
        onPressed: if (!arrow.disabled) arrow.moved()
    }
}
