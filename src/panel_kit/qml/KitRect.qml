import QtQuick
import QtQuick.Shapes
import Zyv.Kit

// A rectangle with a radius per corner and a border width per side (Qt
// Quick's Rectangle has one of each): the fill covers the area inside the
// border, the border is a ring around it.
Item {
    id: rect
    property color color: "transparent"
    property real radius: 0
    property real topLeftRadius: radius
    property real topRightRadius: radius
    property real bottomRightRadius: radius
    property real bottomLeftRadius: radius
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real borderTop: borderWidth
    property real borderRight: borderWidth
    property real borderBottom: borderWidth
    property real borderLeft: borderWidth

    readonly property var inner: Kit.innerRect(width, height, topLeftRadius, topRightRadius,
                                               bottomRightRadius, bottomLeftRadius, borderTop,
                                               borderRight, borderBottom, borderLeft)
    readonly property string outerPath: Kit.roundedRectPath(0, 0, width, height, topLeftRadius,
                                                            topRightRadius, bottomRightRadius,
                                                            bottomLeftRadius)
    readonly property string innerPath: Kit.roundedRectPath(inner.x, inner.y, inner.width,
                                                            inner.height, inner.topLeft,
                                                            inner.topRight, inner.bottomRight,
                                                            inner.bottomLeft)
    readonly property bool bordered: borderTop > 0 || borderRight > 0 || borderBottom > 0
                                     || borderLeft > 0

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillColor: rect.color
            PathSvg { path: rect.innerPath }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: rect.bordered ? rect.borderColor : "transparent"
            fillRule: ShapePath.OddEvenFill
            // A rectangle of no size has no outline: a path of a lone blank
            // brings Qt's path parser down.
            PathSvg {
                path: rect.bordered && rect.outerPath.length > 0 ? rect.outerPath + " " + rect.innerPath : ""
            }
        }
    }
}
