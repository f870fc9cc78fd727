import QtQuick
import Zyv.Kit
import Zyv.Panels

// One layer of the cover panel: a placeholder (no track, no art, no station
// picture), the picture (a cover or a station's) at its aspect or
// stretched, or the disc turned by the panel's angle; placed across by the
// panel's alignment. A picture's
// corners round by the panel theme's radius; a disc's stay square (its
// own transparency makes it round).
Item {
    id: layer
    property string kind: "nothing"
    property string pictureUrl: ""
    property string discUrl: ""
    property bool disc: false
    property real aspect: 1
    property bool stretch: false
    property int align: 0
    property real angle: 0
    property real rounding: 0

    readonly property bool placeholder: kind === "no-track" || kind === "no-art"
                                        || kind === "no-station-art"
    // A track's cover or a station's picture, drawn as an image.
    readonly property bool picture: (kind === "cover" || kind === "station-art") && !disc
    readonly property real pad: placeholder ? 8 : 0
    readonly property real room: width - 2 * pad
    readonly property real ratio: placeholder || disc ? 1 : Math.max(aspect, 0.01)
    readonly property real boxW: Math.min(room, (height - 2 * pad) * ratio)
    readonly property real boxH: boxW / ratio

    Item {
        id: box
        objectName: "cover-box"
        visible: layer.kind !== "nothing"
        width: layer.stretch && layer.picture ? layer.width : layer.boxW
        height: layer.stretch && layer.picture ? layer.height : layer.boxH
        x: layer.pad + (layer.align === 0 ? 0 : layer.align === 2 ? layer.room - width
                                                                  : (layer.room - width) / 2)
        y: (layer.height - height) / 2

        Rectangle {
            anchors.fill: parent
            visible: layer.placeholder
            color: "transparent"
            radius: 6
            border.width: layer.kind === "no-track" ? 1 : 0
            border.color: Theme.border
            Icon {
                anchors.centerIn: parent
                path: layer.kind === "no-track" ? "icons/music.svg"
                    : layer.kind === "no-art" ? "icons/disc-3.svg" : "icons/radio.svg"
                size: layer.kind === "no-track" ? parent.width * 0.35 : 48
                color: Theme.textFaint
            }
        }
        CoverPicture {
            objectName: "cover-picture"
            anchors.fill: parent
            visible: layer.picture
            source: layer.pictureUrl
            stretch: layer.stretch
            radius: layer.rounding
        }
        Image {
            objectName: "cover-image"
            anchors.fill: parent
            visible: layer.kind === "cover" && layer.disc
            source: layer.discUrl
            fillMode: Image.Stretch
            asynchronous: false
            smooth: true
            mipmap: true
            rotation: layer.angle
        }
    }
}
