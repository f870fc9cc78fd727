import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The bake dialog: the kinds of stored values with what each would write,
// the survey's progress or the key hint, Embed and Cancel. Enter embeds.
Rectangle {
    id: view
    property var bake: null

    objectName: "bake-dialog"
    anchors.fill: parent
    color: Theme.bgElevated
    focus: true
    Keys.onReturnPressed: bake.embed()
    Keys.onEnterPressed: bake.embed()

    NowPlayingBackdrop {
        objectName: "bake-backdrop"
        anchors.fill: parent
        art: view.bake ? view.bake.nowPlayingArt : null
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Text {
                text: Kit.rowTexts("bake-title").label
                color: Theme.textBright
                font.pixelSize: Theme.fontPx * 1.15
                font.weight: Font.DemiBold
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "bake-rewrites"
                text: view.bake ? view.bake.rewrites : ""
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.75
            }
        }
        Text {
            Layout.fillWidth: true
            text: Kit.rowTexts("bake-intro").label
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: Kit.rowTexts("bake-formats").label
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx * 0.75
        }
        Repeater {
            // A fixed count: the rows stay while their texts follow the survey.
            model: 3
            delegate: RowLayout {
                readonly property var modelData: view.bake ? view.bake.sources[index]
                                                           : ({label: "", detail: "", active: false, checked: false})
                objectName: "bake-source-" + index
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 10
                Rectangle {
                    width: 16
                    height: 16
                    radius: 4
                    color: modelData.checked ? Theme.accent : Theme.bgInput
                    border.color: Theme.border
                    Text {
                        anchors.centerIn: parent
                        visible: modelData.checked
                        text: "✓"
                        color: Theme.textOnAccent
                        font.pixelSize: 12
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1
                    Text {
                        text: modelData.label
                        color: modelData.active ? Theme.textBright : Theme.textFaint
                        font.pixelSize: Theme.fontPx
                    }
                    Text {
                        objectName: "bake-detail-" + index
                        text: modelData.detail
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
                TapHandler {
                    enabled: modelData.active
                    onTapped: view.bake.toggleSource(index)
                }
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: "bake-status"
                visible: view.bake !== null && view.bake.statusTone >= 0
                Layout.fillWidth: true
                text: view.bake ? view.bake.statusText : ""
                color: !view.bake || view.bake.statusTone <= 0 ? Theme.textMuted
                     : view.bake.statusTone === 1 ? Theme.warningText : Theme.fixedRed
                font.pixelSize: Theme.fontPx
                elide: Text.ElideRight
            }
            Row {
                objectName: "bake-key-hint"
                visible: view.bake !== null && view.bake.statusTone < 0
                Layout.fillWidth: true
                spacing: 4
                Text { anchors.verticalCenter: parent.verticalCenter; text: Kit.rowTexts("bake-hint-before").label; color: Theme.textMuted; font.pixelSize: Theme.fontPx }
                KeyChip { anchors.verticalCenter: parent.verticalCenter; text: Kit.rowTexts("bake-hint-key").label }
                Text { anchors.verticalCenter: parent.verticalCenter; text: Kit.rowTexts("bake-hint-after").label; color: Theme.textMuted; font.pixelSize: Theme.fontPx }
            }
            DialogIconButton {
                objectName: "bake-embed"
                disabled: !(view.bake !== null && view.bake.canEmbed)
                label: Kit.rowTexts("bake-embed").label
                icon: "icons/upload.svg"
                onActivated: view.bake.embed()
            }
            DialogIconButton {
                objectName: "bake-cancel"
                label: Kit.rowTexts("bake-cancel").label
                icon: "icons/close.svg"
                onActivated: view.bake.cancel()
            }
        }
    }
}
