import QtQuick
import Zyv.Kit

// The settings row of a panel's horizontal alignment: left, centre, right.
SettingRow {
    id: row
    property int value: 0
    signal chose(int value)

    messageId: "align-row"
    keywords: ["left", "center", "right", "justify"]
    SegmentedPicker {
        current: row.value
        options: [
            { icon: "icons/align-left.svg", value: 0 },
            { icon: "icons/align-center.svg", value: 1 },
            { icon: "icons/align-right.svg", value: 2 }
        ]
        onChose: (v) => row.chose(v)
    }
}
