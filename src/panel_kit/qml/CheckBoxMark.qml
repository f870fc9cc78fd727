import QtQuick
import Zyv.Kit

// The square of a tickable row: 16 px, radius 6, a 1 px border. Ticked, it
// is filled with the accent and shows an 11 px check in text_on_accent;
// clear, it rests on bg_control inside a border-coloured edge with nothing
// in it. It takes no input: the row around it does.
Rectangle {
    id: mark
    property bool ticked: false

    objectName: "check-box-mark"
    implicitWidth: 16
    implicitHeight: 16
    width: 16
    height: 16
    radius: 6
    color: ticked ? Theme.accent : Theme.bgControl
    border.width: 1
    border.color: ticked ? Theme.accent : Theme.border

    Loader {
        anchors.centerIn: parent
        active: mark.ticked
        sourceComponent: Icon {
            objectName: "check"
            path: "icons/check.svg"
            size: 11
            color: Theme.textOnAccent
        }
    }
}
