import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The window of a plugin action's parameters: one labelled row per
// parameter above a footer with Run and Cancel. Run stays dimmed and inert
// while a value is missing or does not parse.
Rectangle {
    id: root
    property ActionForm form
    objectName: "plugin-action-form"
    color: Theme.bgElevated

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            objectName: "plugin-action-fields"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: fields.implicitHeight + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: fields
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8
                Repeater {
                    model: root.form
                    delegate: SettingRow {
                        id: row
                        required property int index
                        required property var model
                        readonly property string name: model.name
                        readonly property int kind: model.kind
                        readonly property string text: model.text
                        readonly property bool masked: model.masked
                        readonly property bool value: model.value
                        readonly property string currentText: model.currentText
                        readonly property bool muted: model.muted
                        readonly property var choices: model.choices
                        readonly property int currentIndex: model.currentIndex
                        objectName: "action-param-row-" + name
                        label: model.label
                        description: model.description.length > 0 ? model.description : undefined

                        // Text: integer, number or string.
                        Rectangle {
                            visible: row.kind === 0
                            width: visible ? 220 : 0
                            height: 22
                            radius: 6
                            color: Theme.bgInput
                            border.width: 1
                            border.color: input.activeFocus ? Theme.accent : Theme.border
                            TextInput {
                                selectionColor: Theme.accent
                                selectedTextColor: Theme.textOnAccent
                                activeFocusOnTab: true
                                id: input
                                // Only the control of the field's kind carries
                                // the field's name, so a look-up by it finds
                                // the one shown.
                                objectName: row.kind === 0 ? "action-param-" + row.name : ""
                                anchors.fill: parent
                                anchors.leftMargin: 6
                                anchors.rightMargin: 6
                                verticalAlignment: TextInput.AlignVCenter
                                clip: true
                                text: row.text
                                echoMode: row.masked ? TextInput.Password : TextInput.Normal
                                color: Theme.text
                                font.pixelSize: Theme.fontPx * 0.8125
                                onTextEdited: root.form.setText(row.index, text)
                            }
                        }
                        Toggle {
                            objectName: row.kind === 1 ? "action-param-" + row.name : ""
                            visible: row.kind === 1
                            on: row.value
                            onActivated: root.form.toggle(row.index, row.value)
                        }
                        SelectButton {
                            objectName: row.kind === 2 ? "action-param-" + row.name : ""
                            visible: row.kind === 2
                            width: visible ? 190 : 0
                            label: row.currentText
                            muted: row.muted
                            choices: {
                                const out = []
                                const labels = row.choices || []
                                for (let i = 0; i < labels.length; ++i) out.push({ value: i, label: labels[i] })
                                return out
                            }
                            value: row.currentIndex
                            onChose: (v) => root.form.choose(row.index, v)
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "plugin-action-footer"
            Layout.fillWidth: true
            // The top border stands above the 8 px padding, not inside it.
            implicitHeight: topBorder.height + 8 + footer.implicitHeight + 8
            color: Theme.bgPanel
            Rectangle {
                id: topBorder
                width: parent.width
                height: 1
                color: Theme.border
            }
            RowLayout {
                id: footer
                anchors.top: parent.top
                anchors.topMargin: topBorder.height + 8
                anchors.right: parent.right
                anchors.rightMargin: 12
                spacing: 8
                SmallButton {
                    objectName: "plugin-action-run"
                    label: I18n.t("plugin-action-run")
                    icon: "icons/play.svg"
                    opacity: root.form && root.form.canRun ? 1 : 0.5
                    onActivated: root.form.run()
                }
                SmallButton {
                    objectName: "settings-common-cancel"
                    label: I18n.t("settings-common-cancel")
                    icon: "icons/close.svg"
                    onActivated: root.form.cancel()
                }
            }
        }
    }
}
