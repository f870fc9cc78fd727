import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// A small text button of the rows: accent while active, else muted.
Text {
    id: link
    textFormat: Text.PlainText
    property bool active: false
    signal clicked()
    leftPadding: 4
    rightPadding: 4
    topPadding: 1
    bottomPadding: 1
    font.pixelSize: Theme.fontPx * 0.75
    color: active ? Theme.accent : linkHover.hovered ? Theme.text : Theme.textMuted
    HoverHandler { id: linkHover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: link.clicked() }
}
