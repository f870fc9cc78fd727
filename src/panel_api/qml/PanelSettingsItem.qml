import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// One item of a panel's settings body: a section's header (under a search
// headed by its page's title, which leads to the page), or a row with the
// kit's control for its kind and, while the panel has its own value, the
// reset icon before it. Changes go to the controller by the item's key.
Item {
    id: entry
    property var settings: null
    property InlineEditor edit: null
    required property string itemKey
    required property bool isSection
    required property string kind
    required property string label
    required property var description
    required property real value
    required property real min
    required property real max
    required property string unit
    required property var choices
    required property var sides
    required property bool split
    required property bool resettable
    required property string text
    required property string icon
    required property var buttons
    required property string pageTitle
    required property bool first

    objectName: itemKey
    implicitHeight: isSection ? header.implicitHeight
                  : kind === "colors" ? colors.implicitHeight : row.implicitHeight
    height: implicitHeight

    Column {
        id: header
        visible: entry.isSection
        width: parent.width
        spacing: 6
        topPadding: entry.first ? 0 : 8
        Text {
            objectName: "result-page"
            visible: entry.pageTitle.length > 0 && entry.first
            text: entry.pageTitle
            color: Theme.accent
            font.pixelSize: Theme.fontPx * 0.8125
            TapHandler { onTapped: entry.settings.selectPage(entry.pageOf()) }
        }
        SectionFrame {
            width: parent.width
            title: entry.label
            icon: entry.icon
            trailing: Row {
                spacing: 4
                Repeater {
                    model: entry.buttons
                    SmallButton {
                        required property var modelData
                        objectName: modelData.id
                        label: modelData.label
                        icon: modelData.icon
                        disabled: !modelData.enabled
                        opacity: disabled ? 0.5 : 1
                        onActivated: entry.settings.press(entry.itemKey, modelData.id)
                    }
                }
            }
        }
    }

    function pageOf() { return parseInt(itemKey.split("|")[1]) }

    PanelSettingsColors {
        id: colors
        visible: entry.kind === "colors"
        width: parent.width
        settings: entry.kind === "colors" ? entry.settings : null
    }

    SettingRow {
        id: row
        visible: !entry.isSection && entry.kind !== "colors"
        width: parent.width
        label: entry.label
        description: entry.description === undefined ? undefined : entry.description
        Row {
            spacing: 4
            IconButton {
                objectName: "reset"
                visible: entry.resettable
                icon: "icons/refresh-cw.svg"
                onActivated: entry.settings.reset(entry.itemKey)
            }
            Loader {
                sourceComponent: entry.kind === "slider" ? sliderControl
                               : entry.kind === "toggle" ? toggleControl
                               : entry.kind === "choice" ? choiceControl
                               : entry.kind === "align" ? alignControl
                               : entry.kind === "sides" ? sidesControl
                               : entry.kind === "text" ? textControl
                               : entry.kind === "font" ? fontControl
                               : null
            }
        }
    }

    SliderScale {
        id: rowScale
        unit: entry.unit === "%" ? "%" : " " + (entry.unit.length > 0 ? entry.unit : "px")
        decimals: 0
        min: entry.min
        max: entry.max
    }

    Component {
        id: sliderControl
        ScaleSliderRow {
            width: 220
            scale: rowScale
            edit: entry.edit
            value: entry.value
            onChose: (v) => entry.settings.setValue(entry.itemKey, v)
        }
    }
    Component {
        id: toggleControl
        Toggle {
            on: entry.value !== 0
            onActivated: entry.settings.setValue(entry.itemKey, on ? 0 : 1)
        }
    }
    Component {
        id: choiceControl
        SegmentedPicker {
            options: entry.choices
            current: entry.value
            onChose: (v) => entry.settings.setValue(entry.itemKey, v)
        }
    }
    Component {
        id: alignControl
        SegmentedPicker {
            current: entry.value
            options: [
                { icon: "icons/align-left.svg", value: 0 },
                { icon: "icons/align-center.svg", value: 1 },
                { icon: "icons/align-right.svg", value: 2 }
            ]
            onChose: (v) => entry.settings.setValue(entry.itemKey, v)
        }
    }
    Component {
        id: sidesControl
        SidesSliderGroup {
            labels: [entry.label + " top", entry.label + " right", entry.label + " bottom",
                     entry.label + " left"]
            values: entry.sides
            split: entry.split
            scale: rowScale
            edit: entry.edit
            onLink: entry.settings.setSplit(entry.itemKey, !entry.split)
            onChose: (side, v) => entry.settings.setSide(entry.itemKey, entry.split ? side : 4, v)
        }
    }
    Component {
        id: textControl
        Row {
            spacing: 4
            Rectangle {
                width: 64
                height: 24
                radius: 6
                color: Theme.bgInput
                border.width: 1
                border.color: input.activeFocus ? Theme.accent : Theme.border
                TextInput {
                    id: input
                    objectName: "size-input"
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    color: Theme.text
                    selectByMouse: true
                    font.pixelSize: Theme.fontPx * 0.8125
                    text: entry.text
                    onTextEdited: {
                        entry.settings.setText(entry.itemKey, text)
                        // The field keeps what the window kept: digits only,
                        // or its last value for a number it refused.
                        if (text !== entry.text) text = entry.text
                    }
                }
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    verticalAlignment: Text.AlignVCenter
                    visible: input.text.length === 0
                    text: I18n.t("panel-size-off")
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.8125
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "px"
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.8125
            }
        }
    }
    Component {
        id: fontControl
        SearchPicker {
            pickerId: "panel-font"
            label: entry.text.length > 0 ? entry.text : "Default"
            emptyText: "No matches"
            current: entry.text.length > 0 ? entry.text : undefined
            items: Choices.fonts
            onChose: (v) => {
                entry.settings.setText(entry.itemKey, v === undefined || v === null ? "" : v)
                close()
            }
        }
    }
}
