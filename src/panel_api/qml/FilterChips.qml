import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The selected facet values of the shared query as chips; a click on a chip
// takes its value out, the clear element all of them. Nothing shows while no
// value is selected. Each chip and the clear element is a tab stop with the
// ring, acting on Enter or Space as on a press.
Flow {
    id: row
    property SharedQuery query
    // The widest a chip may be: a longer label is elided to fit.
    property real maxChipWidth: Infinity
    // The width of the chips on one line: what the row takes when it may.
    readonly property real naturalWidth: {
        void chipRepeater.made  // read again as chips come and go
        let w = clearChip.width
        for (let i = 0; i < chipRepeater.count; ++i) {
            const chip = chipRepeater.itemAt(i)
            if (chip) w += chip.width + row.spacing
        }
        return w
    }
    // A chip or the clear element took the keys: a scrolled place shows it.
    signal controlFocused(Item control)
    // The row went with the last value it showed while it held the keys.
    signal emptied()

    objectName: "filter-chips"
    visible: chips.shown
    spacing: 4

    // A chip taken out hands the keys to the chip now at its place, else to
    // the last one, else to the clear element; the row gone, to its owner.
    function refocus(index) {
        Qt.callLater(() => {
            if (!row.visible) {
                row.emptied()
                return
            }
            // Placed now, so that a scrolled place shows the chip where it is.
            row.forceLayout()
            const n = chipRepeater.count
            const next = n > 0 ? chipRepeater.itemAt(Math.min(index, n - 1)) : clearChip
            if (next) next.forceActiveFocus(Qt.TabFocusReason)
        })
    }

    FilterChipsModel {
        id: chips
        query: row.query
    }
    Repeater {
        id: chipRepeater
        property int made: 0
        model: chips
        onItemAdded: made += 1
        onItemRemoved: made += 1
        delegate: FocusControl {
            id: chip
            required property int index
            required property string label
            required property string chipId
            objectName: chipId
            width: content.implicitWidth + 7
            height: content.implicitHeight + 2
            ringRadius: 6
            // The refocus is asked first: the removal ends this delegate.
            onActivated: {
                const at = chip.index
                row.refocus(at)
                chips.remove(at)
            }
            onActiveFocusChanged: if (activeFocus) row.controlFocused(chip)
            Rectangle {
                anchors.fill: parent
                radius: 6
                color: chip.hovered ? Theme.bgControlHover : Theme.bgControl
            }
            Row {
                id: content
                x: 4
                y: 1
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    // Room for the padding, the gap and the close mark.
                    width: Math.min(implicitWidth, Math.max(0, row.maxChipWidth - 21))
                    elide: Text.ElideRight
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
        }
    }
    FocusControl {
        id: clearChip
        objectName: "filter-chips-clear"
        width: clearText.implicitWidth + 8
        height: clearText.implicitHeight + 2
        ringRadius: 6
        onActivated: {
            row.refocus(0)
            chips.clear()
        }
        onActiveFocusChanged: if (activeFocus) row.controlFocused(clearChip)
        Text {
            id: clearText
            textFormat: Text.PlainText
            x: 4
            y: 1
            text: I18n.t("filter-clear")
            color: clearChip.hovered ? Theme.text : Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
    }
}
