import QtQuick
import Zyv.Kit

// The medium drop shadow under a box of the kit (dialog frames, popovers),
// drawn once per radius by the shadow provider and stretched to the box.
// Place it first inside the box.
BorderImage {
    property int radius: 6
    readonly property int margin: 12
    readonly property int edge: margin + radius + 1

    objectName: "shadow"
    anchors.fill: parent
    anchors.margins: -margin
    source: "image://zyv-shadow/" + radius
    border.left: edge
    border.right: edge
    border.top: edge
    border.bottom: edge
    horizontalTileMode: BorderImage.Stretch
    verticalTileMode: BorderImage.Stretch
}
