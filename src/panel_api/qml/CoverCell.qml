import QtQuick
import Zyv.Kit

// The cover square of a track row: the thumbnail with 3 px corners, or the
// music placeholder on the control background. Its side is the row's size
// less 6, scaled with the text.
Item {
    id: cell
    property real size: 30
    property url source
    // A picture laid over the cell by its user (a ThumbView child) hides
    // the placeholder as a source does.
    property bool covered: false
    readonly property real side: (cell.size - 6) * Theme.textScale

    objectName: "cover-cell"
    implicitWidth: side
    implicitHeight: side
    Rectangle {
        anchors.fill: parent
        radius: 3
        color: Theme.bgControl
        clip: true
        Image {
            anchors.fill: parent
            visible: cell.source.toString().length > 0
            source: cell.source
            fillMode: Image.PreserveAspectCrop
        }
        Icon {
            anchors.centerIn: parent
            visible: cell.source.toString().length === 0 && !cell.covered
            path: "icons/music.svg"
            size: 12
            color: Theme.textFaint
        }
    }
}
