import QtQuick
import Zyv.Kit

// Joined buttons, one per option; the selected one in the accent. A left
// press on a segment, or Enter or Space on the one Tab reached, reports its
// value through `chose`, even when it is already selected. The ends are rounded: the first segment on its left, the
// last on its right, a lone segment all round. With `positional` options are
// compared by their index. Given a width, the segments wrap onto further
// lines rather than run past it, each line's ends rounded; given only a
// `maxWidth`, they keep one line while it fits and wrap at that width after.
Flow {
    id: picker
    property var options: []  // [{label} or {icon}, value, enabled?]
    property var current
    property bool positional: false
    // The labels' size: the small text of the select fields and buttons
    // that share rows with the picker. An icon stays 1 rem square.
    property real textSize: Theme.fontPx * 0.75
    property real iconSize: Theme.fontPx
    // The widest the picker may grow (negative: no bound).
    property real maxWidth: -1
    // The segments on one line, whatever width the flow has.
    readonly property real naturalWidth: {
        let w = 0
        for (let i = 0; i < segments.count; ++i) {
            const s = segments.itemAt(i)
            if (s) w += s.implicitWidth + (i > 0 ? spacing : 0)
        }
        return w
    }
    signal chose(var value)

    spacing: 1
    // One line's width while it fits; never undefined, which would drop the
    // binding and leave a bound that narrows later unheeded.
    width: maxWidth >= 0 && naturalWidth > maxWidth ? maxWidth : naturalWidth

    Repeater {
        id: segments
        model: picker.options
        FocusControl {
            id: segment
            // A line's ends: the first segment and one the flow put at a
            // line's start; the last and one whose next segment starts a line.
            readonly property Item next: index + 1 < segments.count ? segments.itemAt(index + 1) : null
            readonly property bool first: index === 0 || x === 0
            readonly property bool last: index === picker.options.length - 1
                                         || (next !== null && next.x === 0)
            readonly property bool selected: picker.positional ? index === picker.current
                                                               : modelData.value === picker.current
            readonly property bool hasIcon: modelData.icon !== undefined
            readonly property bool usable: modelData.enabled !== false
            objectName: "segment-" + index
            disabled: !usable
            opacity: usable ? 1 : 0.5
            implicitWidth: (hasIcon ? picker.iconSize : label.implicitWidth) + 16
            implicitHeight: (hasIcon ? picker.iconSize : label.implicitHeight) + 8
            onActivated: picker.chose(picker.positional ? index : modelData.value)

            KitRect {
                objectName: "segment-shape"
                anchors.fill: parent
                topLeftRadius: segment.first ? 6 : 0
                bottomLeftRadius: segment.first ? 6 : 0
                topRightRadius: segment.last ? 6 : 0
                bottomRightRadius: segment.last ? 6 : 0
                color: segment.selected ? Theme.accent
                       : segment.hovered ? Theme.bgControlHover : Theme.bgControl
            }
            Text {
                id: label
                objectName: "segment-label"
                textFormat: Text.PlainText
                visible: !segment.hasIcon
                anchors.centerIn: parent
                text: segment.hasIcon ? "" : modelData.label
                color: segment.selected ? Theme.textOnAccent : Theme.text
                font.pixelSize: picker.textSize
            }
            Icon {
                objectName: "segment-icon"
                visible: segment.hasIcon
                anchors.centerIn: parent
                path: segment.hasIcon ? modelData.icon : ""
                size: picker.iconSize
                color: segment.selected ? Theme.textOnAccent : Theme.text
            }
        }
    }
}
