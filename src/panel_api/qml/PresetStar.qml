import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The favourite star of a preset row or tile: filled in the accent while the
// preset is a favourite. A click flips it and goes no further, so the row
// under it does not also pick the preset.
Item {
    id: star
    property PresetBrowser browser
    property string path
    property bool favorite: false

    objectName: "milkdrop-star:" + path
    implicitWidth: 16
    implicitHeight: 16

    Icon {
        anchors.centerIn: parent
        path: star.favorite ? "icons/star-filled.svg" : "icons/star.svg"
        size: 12
        color: star.favorite ? Theme.accent : Theme.textFaint
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: star.browser.toggleStar(star.path)
    }
}
