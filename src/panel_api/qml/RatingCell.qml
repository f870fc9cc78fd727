import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The rating cell of a track row: the rating control at the row's height,
// hidden on an unrated track (unless dots are drawn) until the row is
// hovered, and clickable while hidden. Given a width, the control takes it:
// the numeric look's bar fills what the label leaves.
Item {
    id: cell
    property var library
    property var trackId: -1
    property int rating: 0
    property bool rowHovered: false

    objectName: "rating-cell"
    implicitWidth: control.implicitWidth
    implicitHeight: 14
    RatingControl {
        id: control
        anchors.verticalCenter: parent.verticalCenter
        width: cell.width
        key: cell.trackId
        rating: cell.rating
        library: cell.library
        trackId: cell.trackId
        opacity: (Theme.bgControl, TrackCells.ratingHides(cell.rating)) && !cell.rowHovered ? 0 : 1
    }
}
