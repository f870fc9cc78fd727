import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The selected facet values of the shared query as chips; a click on a chip
// takes its value out, the clear element all of them. Nothing shows while no
// value is selected.
Flow {
    id: row
    property SharedQuery query

    objectName: "filter-chips"
    visible: chips.shown
    spacing: 4

    FilterChipsModel {
        id: chips
        query: row.query
    }
    Repeater {
        model: chips
        delegate: Rectangle {
            id: chip
            required property int index
            required property string label
            required property string chipId
            objectName: chipId
            width: content.implicitWidth + 7
            height: content.implicitHeight + 2
            radius: 6
            color: chipArea.containsMouse ? Theme.bgControlHover : Theme.bgControl
            Row {
                id: content
                x: 4
                y: 1
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.label
                    color: Theme.text
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    path: "icons/close.svg"
                    size: 10
                    color: Theme.textMuted
                }
            }
            MouseArea {
                id: chipArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: chips.remove(chip.index)
            }
        }
    }
    Rectangle {
        objectName: "filter-chips-clear"
        width: clearText.implicitWidth + 8
        height: clearText.implicitHeight + 2
        radius: 6
        color: "transparent"
        Text {
            id: clearText
            textFormat: Text.PlainText
            x: 4
            y: 1
            text: I18n.t("filter-clear")
            color: clearArea.containsMouse ? Theme.text : Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
        MouseArea {
            id: clearArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: chips.clear()
        }
    }
}
