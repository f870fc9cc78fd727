import QtQuick
import Zyv.Kit

// The small button after a chip: a 12 px icon in text_faint in a box of
// radius 6; a left click, or Enter or Space once Tab has reached it, runs
// `clicked`.
FocusControl {
    id: button
    property string icon
    signal clicked()

    objectName: icon
    width: 16
    height: 16
    byClick: true
    onActivated: button.clicked()

    Icon {
        anchors.centerIn: parent
        path: button.icon
        size: 12
        color: Theme.textFaint
    }
}
