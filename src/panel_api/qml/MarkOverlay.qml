import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// Hit slots over a time strip's marks: bookmarks take the strip's lower
// half, cues its upper half, each slot 16 px wide centred on its mark. A
// primary press seeks to the mark, a secondary press opens its menu; the
// hovered mark's chip sits 4 px below the strip's top, drawn over the slots.
Item {
    id: overlay
    property StripMarks marks
    objectName: "mark-overlay"

    function chipX(chip, width) {
        return Math.max(0, Math.min(chip.fraction * overlay.width - width / 2, overlay.width - width))
    }

    Repeater {
        model: overlay.marks ? overlay.marks.bookmarks : []
        delegate: Item {
            id: bslot
            required property var modelData
            objectName: "bookmark-slot-" + modelData.id
            x: modelData.fraction * overlay.width - 8
            y: overlay.height / 2
            width: 16
            height: overlay.height - y
            // The element whose right press opens the mark's own menu; the
            // dock leaves right presses inside it alone.
            Item {
                objectName: "context-menu"
                anchors.fill: parent
                MouseArea {
                    objectName: "bookmark-mark-" + bslot.modelData.id
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onContainsMouseChanged: overlay.marks.hoverBookmark(bslot.modelData.id, containsMouse)
                    onPressed: (mouse) => {
                        if (mouse.button === Qt.LeftButton) {
                            overlay.marks.pressBookmark(bslot.modelData.id)
                            return
                        }
                        const at = mapToItem(overlay, mouse.x, mouse.y)
                        markMenu.model = overlay.marks.bookmarkMenu(bslot.modelData.id)
                        markMenu.x = at.x
                        markMenu.y = at.y
                        if (markMenu.model) markMenu.open()
                    }
                }
            }
        }
    }

    Repeater {
        model: overlay.marks ? overlay.marks.cues : []
        delegate: Item {
            id: cslot
            required property var modelData
            objectName: "cue-slot-" + modelData.id
            x: modelData.fraction * overlay.width - 8
            y: 0
            width: 16
            height: overlay.height / 2
            Item {
                objectName: "context-menu"
                anchors.fill: parent
                MouseArea {
                    objectName: "cue-mark-" + cslot.modelData.id
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onContainsMouseChanged: overlay.marks.hoverCue(cslot.modelData.id, containsMouse)
                    onPressed: (mouse) => {
                        if (mouse.button === Qt.LeftButton) {
                            overlay.marks.pressCue(cslot.modelData.id)
                            return
                        }
                        const at = mapToItem(overlay, mouse.x, mouse.y)
                        markMenu.model = overlay.marks.cueMenu(cslot.modelData.id)
                        markMenu.x = at.x
                        markMenu.y = at.y
                        if (markMenu.model) markMenu.open()
                    }
                }
            }
        }
    }

    component Chip: Rectangle {
        id: chipBox
        property var chip: ({})
        readonly property bool named: !!chip.name && chip.name.length > 0
        visible: chip.time !== undefined
        // Shown only: a text offered a press would keep a right press over
        // the mark from the mark, and the panel menu would open instead.
        enabled: false
        x: visible ? overlay.chipX(chip, width) : 0
        y: 4
        z: 10
        width: column.implicitWidth + 16
        height: column.implicitHeight + 4
        radius: 6
        color: Theme.bgMenuRaw
        border.color: Theme.border
        border.width: 1
        Column {
            id: column
            anchors.centerIn: parent
            Text {
                objectName: "chip-name"
                textFormat: Text.PlainText
                visible: chipBox.named
                anchors.horizontalCenter: parent.horizontalCenter
                text: chipBox.named ? chipBox.chip.name : ""
                font.pixelSize: Theme.fontPx * 0.875
                color: Theme.text
                wrapMode: Text.NoWrap
            }
            Text {
                objectName: "chip-time"
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: chipBox.chip.time !== undefined ? chipBox.chip.time : ""
                font.pixelSize: Theme.fontPx * (chipBox.named ? 0.75 : 0.875)
                color: chipBox.named ? Theme.textMuted : Theme.text
                wrapMode: Text.NoWrap
            }
        }
    }

    Chip {
        objectName: "bookmark-chip"
        chip: overlay.marks ? overlay.marks.bookmarkChip : ({})
    }
    Chip {
        objectName: "cue-chip"
        chip: overlay.marks ? overlay.marks.cueChip : ({})
    }

    PopupMenuSlot {
        id: markMenu
        objectName: "mark-menu"
    }
}
