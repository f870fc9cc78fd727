import QtQuick
import Zyv.Kit

// The settings row of a panel's vertical alignment: top, middle, bottom.
SettingRow {
    id: row
    property int value: 0
    signal chose(int value)

    messageId: "valign-row"
    keywords: ["top", "middle", "bottom", "vertical"]
    SegmentedPicker {
        current: row.value
        options: [
            { label: I18n.t("valign-top"), value: 0 },
            { label: I18n.t("valign-middle"), value: 1 },
            { label: I18n.t("valign-bottom"), value: 2 }
        ]
        onChose: (v) => row.chose(v)
    }
}
