import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The cover square of a track row: the thumbnail with 3 px corners, or the
// music placeholder on the control background. Its side is the row's size
// less 6, scaled with the text.
Item {
    id: cell
    property real size: 30
    // The cover's thumbnail, undefined until it is in.
    property var image: undefined
    // The placeholder goes once the cover is in: a faded cell would show
    // it through the picture.
    readonly property bool covered: cell.image !== undefined
    readonly property real side: (cell.size - 6) * Theme.textScale

    objectName: "cover-cell"
    implicitWidth: side
    implicitHeight: side
    Rectangle {
        anchors.fill: parent
        radius: 3
        color: Theme.bgControl
        clip: true
        Icon {
            anchors.centerIn: parent
            visible: !cell.covered
            path: "icons/music.svg"
            size: 12
            color: Theme.textFaint
        }
    }
    ThumbView {
        anchors.fill: parent
        radius: 3
        Binding on image { when: cell.covered; value: cell.image }
    }
}
