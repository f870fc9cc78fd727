import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// An album head or meta row from its C++ value (album_row_value): the band
// with the head pieces, and the art box beside it. Of an expanded group's
// art the head row draws the upper half and the meta row, shifted up by a
// line, the lower half; the box clips what falls outside its row.
Item {
    id: album
    property var row: ({})
    property real rem: 1
    // A list line whose model row is being taken hands its delegate an
    // undefined value until the delegate goes: it draws an empty row then.
    readonly property var value: row || ({})

    objectName: value.id || "album-row"
    implicitHeight: value.height || 30
    height: implicitHeight

    Rectangle {
        id: band
        objectName: album.objectName + "-band"
        y: album.value.bandTop || 0
        width: parent.width
        height: album.value.bandHeight || 30
        color: album.value.bandBackground ? Theme.bgElevated : "transparent"
        GroupHeadRow {
            anchors.fill: parent
            row: album.value.content || ({})
            rem: album.rem
        }
    }
    Item {
        id: artBox
        readonly property var art: album.value.art || null
        objectName: album.objectName + "-art"
        visible: art !== null
        x: art ? (art.right ? album.width - art.offset - art.size : art.offset) : 0
        width: art ? art.size : 0
        height: album.height
        clip: true
        Rectangle {
            y: artBox.art ? artBox.art.squareTop : 0
            width: artBox.width
            height: artBox.width
            radius: artBox.art ? artBox.art.rounding : 0
            color: Theme.bgControl
            ThumbView {
                id: thumb
                objectName: album.objectName + "-thumb"
                anchors.fill: parent
                Binding on image {
                    when: artBox.art !== null
                    value: artBox.art ? artBox.art.image : null
                }
                radius: parent.radius
            }
            Icon {
                objectName: album.objectName + "-placeholder"
                anchors.centerIn: parent
                visible: thumb.empty
                path: "icons/music.svg"
                size: 16
                color: Theme.textFaint
            }
        }
    }
}
