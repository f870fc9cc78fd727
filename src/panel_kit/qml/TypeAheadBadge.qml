import QtQuick
import Zyv.Kit

// The phrase being typed, over a navigable panel's top right corner, while
// it is live.
Rectangle {
    id: badge
    property string typed
    property bool shown: false

    objectName: "type-ahead-badge"
    visible: shown && typed.length > 0
    anchors.top: parent ? parent.top : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.topMargin: 8
    anchors.rightMargin: 8
    width: phrase.implicitWidth + 16
    height: phrase.implicitHeight + 8
    radius: 6
    border.width: 1
    border.color: Theme.border
    color: Theme.bgMenuRaw
    z: 100

    Text {
        id: phrase
        objectName: "type-ahead-phrase"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: badge.typed
        color: Theme.text
        font.pixelSize: Theme.fontPx * 0.875
    }
}
