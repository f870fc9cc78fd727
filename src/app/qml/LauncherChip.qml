import QtQuick
import Zyv.Kit

// A launcher chip: the kind's icon and label, 12 px and 4 px of padding,
// radius 6; a tab stop that Enter or Space presses as the pointer does. A
// kind this build has no panel of shows at half opacity, with its hint, and
// does nothing.
FocusControl {
    id: chipItem
    property var chip
    property real fontSize: Theme.fontPx * 0.875
    signal chosen()

    objectName: "launcher-chip:" + (chip.kind.length > 0 ? chip.kind : chip.plugin + "/" + chip.preset)
    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 8
    width: implicitWidth
    height: implicitHeight
    readonly property color color: hovered ? Theme.bgControlHover : Theme.bgControl
    disabled: !chip.enabled
    opacity: chip.enabled ? 1 : 0.5
    onActivated: chosen()

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: chipItem.color
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            path: chipItem.chip.icon
            size: 14
            color: Theme.text
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: chipItem.chip.label
            color: Theme.text
            font.pixelSize: chipItem.fontSize
        }
    }

    Tooltip {
        tipId: ""
        text: chipItem.chip.hint
    }
}
