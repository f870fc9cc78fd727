import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The pill that follows the pointer while tracks are dragged: the first
// track's text, and "+n" when more go with it.
Rectangle {
    id: pill
    property string label
    property int count: 1

    objectName: "drag-pill"
    width: text.implicitWidth + 16
    height: text.implicitHeight + 8
    radius: 6
    color: Theme.bgControl
    Text {
        id: text
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: TrackCells.dragText(pill.label, pill.count)
        color: Theme.text
        font.pixelSize: Theme.fontPx * 0.8125
    }
}
