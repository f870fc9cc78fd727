import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The preset picker's page: the header (the preset showing now with its
// star, whom the picker chooses for, Random and Reveal), then the preset
// browser filling the rest, or the empty note with the presets folder button
// while the host has no preset at all. Escape that nothing inside takes, from
// the filter too, closes the window as a chooser's cancel.
Rectangle {
    id: page
    property var picker: null

    objectName: "milkdrop-picker"
    anchors.fill: parent
    color: Theme.bgElevated
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: (event) => {
        if (event.modifiers !== Qt.NoModifier) return
        event.accepted = true
        if (page.Window.window) page.Window.window.close()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        RowLayout {
            objectName: "milkdrop-picker-header"
            Layout.fillWidth: true
            spacing: 8

            Text {
                objectName: "milkdrop-picker-current"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: page.picker ? page.picker.presetName : ""
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.875
                font.weight: Font.DemiBold
            }
            FocusControl {
                id: star
                objectName: "milkdrop-picker-favorite"
                readonly property bool favorite: page.picker !== null && page.picker.favorite
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                disabled: page.picker === null || !page.picker.hasCurrent
                onActivated: page.picker.toggleFavorite()
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: !star.disabled && star.hovered ? Theme.bgControl : "transparent"
                }
                Icon {
                    objectName: "milkdrop-picker-favorite-icon"
                    anchors.centerIn: parent
                    path: star.favorite ? "icons/star-filled.svg" : "icons/star.svg"
                    size: 14
                    color: star.favorite ? Theme.accent
                                         : (star.disabled ? Theme.textFaint : Theme.textMuted)
                }
            }
            Text {
                objectName: "milkdrop-picker-host"
                textFormat: Text.PlainText
                text: page.picker ? page.picker.hostText : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
            }
            SmallButton {
                objectName: "milkdrop-random"
                label: I18n.t("milkdrop-random")
                icon: "icons/shuffle.svg"
                onActivated: page.picker.randomPreset()
            }
            SmallButton {
                objectName: "milkdrop-reveal-short"
                label: I18n.t("milkdrop-reveal-short")
                icon: "icons/external-link.svg"
                disabled: page.picker === null || !page.picker.hasCurrent
                onActivated: page.picker.revealCurrent()
            }
        }

        // Made once there is a picker: the browser view needs its browser.
        Loader {
            objectName: "milkdrop-picker-list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.picker !== null
            visible: active && !page.picker.empty
            sourceComponent: PresetBrowserView {
                browser: page.picker.browser
            }
        }

        Column {
            objectName: "milkdrop-picker-empty"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.picker !== null && page.picker.empty
            spacing: 10
            Text {
                objectName: "milkdrop-picker-empty-text"
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: I18n.t("milkdrop-empty")
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.8125
            }
            SmallButton {
                objectName: "milkdrop-picker-open-folder"
                anchors.horizontalCenter: parent.horizontalCenter
                label: I18n.t("milkdrop-open-folder")
                icon: "icons/folder.svg"
                onActivated: page.picker.openPresetsFolder()
            }
        }
    }
}
