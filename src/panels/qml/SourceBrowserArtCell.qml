import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// Square art: the item's picture, else the fallback icon on a tile.
Rectangle {
    property real size: 32
    property var picture
    property string fallback: "icons/music.svg"
    Layout.preferredWidth: size; Layout.preferredHeight: size
    width: size; height: size
    radius: 6
    color: Theme.bgControl
    clip: true
    ThumbView {
        id: art
        anchors.fill: parent
        radius: 6
        Binding on image { when: picture !== undefined && picture !== null; value: picture }
    }
    Icon {
        anchors.centerIn: parent
        visible: art.empty
        path: fallback; size: 16
        color: Theme.textFaint
    }
}
