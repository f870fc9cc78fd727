import QtQuick
import Zyv.Kit

// The read-out of a routed slot: the waveform icon, the value with two
// decimals and a 64 × 6 px bar filled to the value (held within 0 … 1).
Row {
    id: readout
    property string text
    property real fill: 0
    spacing: 4
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        path: "icons/audio-waveform.svg"
        size: 12
        color: Theme.accent
    }
    Text {
        objectName: "slot-readout-value"
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        text: readout.text
        color: Theme.textFaint
        font.pixelSize: Theme.fontPx * 0.75
    }
    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 6
        Rectangle {
            anchors.fill: parent
            radius: 3
            color: Theme.bgControl
        }
        Rectangle {
            objectName: "slot-readout-fill"
            width: 64 * Math.max(0, Math.min(1, readout.fill))
            height: 6
            radius: 3
            color: Theme.accent
        }
    }
}
