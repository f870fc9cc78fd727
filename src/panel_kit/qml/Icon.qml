import QtQuick
import Zyv.Kit

// An icon of the asset table drawn in one colour at a square size.
Image {
    id: icon
    property string path
    property color color: Theme.text
    property real size: 14

    width: size
    height: size
    sourceSize.width: Math.ceil(size * Screen.devicePixelRatio)
    sourceSize.height: Math.ceil(size * Screen.devicePixelRatio)
    source: path.length > 0 ? Icons.url(path, color) : ""
    opacity: color.a
    fillMode: Image.PreserveAspectFit
    smooth: true
}
