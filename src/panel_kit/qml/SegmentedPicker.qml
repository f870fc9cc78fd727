import QtQuick
import Zyv.Kit

// Joined buttons, one per option; the selected one in the accent. A left
// press on a segment reports its value through `chose`, even when it is
// already selected. The ends are rounded: the first segment on its left, the
// last on its right, a lone segment all round. With `positional` options are
// compared by their index.
Row {
    id: picker
    property var options: []  // [{label} or {icon}, value]
    property var current
    property bool positional: false
    signal chose(var value)

    spacing: 1

    Repeater {
        model: picker.options
        Item {
            id: segment
            readonly property bool first: index === 0
            readonly property bool last: index === picker.options.length - 1
            readonly property bool selected: picker.positional ? index === picker.current
                                                               : modelData.value === picker.current
            readonly property bool hasIcon: modelData.icon !== undefined
            objectName: "segment-" + index
            implicitWidth: (hasIcon ? Theme.fontPx : label.implicitWidth) + 16
            implicitHeight: (hasIcon ? Theme.fontPx : label.implicitHeight) + 8

            KitRect {
                objectName: "segment-shape"
                anchors.fill: parent
                topLeftRadius: segment.first ? 6 : 0
                bottomLeftRadius: segment.first ? 6 : 0
                topRightRadius: segment.last ? 6 : 0
                bottomRightRadius: segment.last ? 6 : 0
                color: segment.selected ? Theme.accent
                       : area.containsMouse ? Theme.bgControlHover : Theme.bgControl
            }
            Text {
                id: label
                objectName: "segment-label"
                visible: !segment.hasIcon
                anchors.centerIn: parent
                text: segment.hasIcon ? "" : modelData.label
                color: segment.selected ? Theme.textOnAccent : Theme.text
                font.pixelSize: Theme.fontPx
            }
            Icon {
                objectName: "segment-icon"
                visible: segment.hasIcon
                anchors.centerIn: parent
                path: segment.hasIcon ? modelData.icon : ""
                size: Theme.fontPx
                color: segment.selected ? Theme.textOnAccent : Theme.text
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton
                cursorShape: Qt.PointingHandCursor
                onPressed: picker.chose(picker.positional ? index : modelData.value)
            }
        }
    }
}
