import QtQuick
import Zyv.Kit

// One group of the launcher: its title in faint small text, then its chips
// in lines that wrap and are centred, 8 px apart.
Column {
    id: section
    property string title
    property var chips: []
    readonly property real chipFont: Theme.fontPx * 0.875
    signal chosen(var chip)

    spacing: 8

    FontMetrics {
        id: metrics
        font.pixelSize: section.chipFont
    }

    // 12 px either side, the 14 px icon and 6 px before the label.
    function chipWidth(label) {
        return Math.ceil(metrics.advanceWidth(label)) + 44
    }
    function lines(available) {
        var out = []
        var line = []
        var used = 0
        for (var i = 0; i < chips.length; ++i) {
            var w = chipWidth(chips[i].label)
            if (line.length > 0 && used + 8 + w > available) {
                out.push(line)
                line = []
                used = 0
            }
            used += (line.length > 0 ? 8 : 0) + w
            line.push(chips[i])
        }
        if (line.length > 0)
            out.push(line)
        return out
    }

    Text {
        objectName: "launcher-section-title"
        textFormat: Text.PlainText
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: section.title
        color: Theme.textFaint
        font.pixelSize: Theme.fontPx * 0.75
    }

    // No chips before the section has its width: the window's items get
    // their sizes as they complete, and chips laid out for no width would
    // all be made again a moment later.
    Repeater {
        model: (metrics.height, section.width > 0 ? section.lines(section.width) : [])
        delegate: Row {
            required property var modelData
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: modelData
                delegate: LauncherChip {
                    required property var modelData
                    chip: modelData
                    fontSize: section.chipFont
                    onChosen: section.chosen(modelData)
                }
            }
        }
    }
}
