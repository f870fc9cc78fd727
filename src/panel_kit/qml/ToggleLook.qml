import QtQuick
import Zyv.Kit

// The picture of an on/off switch, without behaviour: a 34 x 18 pill in
// bg_control with a 14 px knob, at the right in the accent when on, at the
// left in text_faint when off. Dimmed, it shows at half opacity.
Rectangle {
    id: look
    property bool on: false
    property bool dimmed: false

    implicitWidth: 34
    implicitHeight: 18
    width: 34
    height: 18
    radius: 9
    color: Theme.bgControl
    opacity: dimmed ? 0.5 : 1

    Rectangle {
        objectName: "knob"
        x: look.on ? look.width - 2 - width : 2
        y: 2
        width: 14
        height: 14
        radius: 7
        color: look.on ? Theme.accent : Theme.textFaint
    }
}
