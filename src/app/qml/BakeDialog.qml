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

        // What the dialog says scrolls under a short window; the footer
        // stays in sight.
        Flickable {
            objectName: "bake-body"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            Column {
                id: column
                width: parent.width
                spacing: 8
                // The count goes under the title when one line cannot hold both.
                Flow {
                    width: parent.width
                    spacing: 8
                    Text {
                        id: heading
                        objectName: "bake-heading"
                        textFormat: Text.PlainText
                        width: Math.min(implicitWidth, parent.width)
                        text: Kit.rowTexts("bake-title").label
                        wrapMode: Text.Wrap
                        color: Theme.textBright
                        font.pixelSize: Theme.fontPx * 1.15
                        font.weight: Font.DemiBold
                    }
                    FontMetrics {
                        id: countMetrics
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    Text {
                        objectName: "bake-rewrites"
                        textFormat: Text.PlainText
                        // On the title's line it stands on the title's baseline.
                        topPadding: Math.max(0, heading.baselineOffset - countMetrics.ascent)
                        width: Math.min(implicitWidth, parent.width)
                        wrapMode: Text.Wrap
                        text: view.bake ? view.bake.rewrites : ""
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: Kit.rowTexts("bake-intro").label
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "bake-formats"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: Kit.rowTexts("bake-formats").label
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.75
                    wrapMode: Text.Wrap
                }
                Repeater {
                    // A fixed count: the rows stay while their texts follow the survey.
                    model: 3
                    // A row with something to write is a tab stop that Space
                    // or Enter ticks or clears, as a click anywhere on it does.
                    delegate: FocusControl {
                        id: source
                        readonly property var modelData: view.bake ? view.bake.sources[index]
                                                                   : ({label: "", detail: "", active: false, checked: false})
                        objectName: "bake-source-" + index
                        width: parent.width
                        height: sourceRow.implicitHeight
                        disabled: !modelData.active
                        onActivated: view.bake.toggleSource(index)
                        RowLayout {
                            id: sourceRow
                            width: parent.width
                            spacing: 10
                            CheckBoxMark {
                                objectName: "bake-source-box-" + index
                                ticked: source.modelData.checked
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 1
                                Text {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    text: source.modelData.label
                                    color: source.modelData.active ? Theme.textBright : Theme.textFaint
                                    font.pixelSize: Theme.fontPx
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    objectName: "bake-detail-" + index
                                    text: source.modelData.detail
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.75
                                }
                            }
                        }
                    }
                }
            }
        }
        // The hint stands beside the buttons while one line holds them all,
        // else on its own line above them. The footer takes the width it is
        // given, never the one its pieces would like.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: footer.implicitHeight
        GridLayout {
            id: footer
            objectName: "bake-footer"
            // The status likewise, once two lines beside the buttons would not
            // hold it (wrapping leaves each line short of the room): above
            // them it has the whole width, rather than a tall column that
            // covers the page at the window's smallest.
            readonly property bool hintAbove: (keyHint.visible
                && keyHint.oneLineWidth + columnSpacing + buttons.implicitWidth > width)
                || (status.visible
                    && status.implicitWidth > 1.7 * (width - columnSpacing - buttons.implicitWidth))
            anchors.left: parent.left
            anchors.right: parent.right
            columns: hintAbove ? 1 : 2
            columnSpacing: 8
            rowSpacing: 8
            Text {
                id: status
                objectName: "bake-status"
                textFormat: Text.PlainText
                visible: view.bake !== null && view.bake.statusTone >= 0
                Layout.fillWidth: true
                text: view.bake ? view.bake.statusText : ""
                color: !view.bake || view.bake.statusTone <= 0 ? Theme.textMuted
                     : view.bake.statusTone === 1 ? Theme.warningText : Theme.errorText
                font.pixelSize: Theme.fontPx
                // All the window has to say when it cannot embed: whole, on
                // as many lines as the room beside the buttons needs.
                wrapMode: Text.Wrap
            }
            HintLine {
                id: keyHint
                objectName: "bake-key-hint"
                visible: view.bake !== null && view.bake.statusTone < 0
                Layout.fillWidth: true
                fontPx: Theme.fontPx
                segments: [{text: Kit.rowTexts("bake-hint-before").label},
                           {key: Kit.rowTexts("bake-hint-key").label},
                           {text: Kit.rowTexts("bake-hint-after").label}]
            }
            RowLayout {
                id: buttons
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                spacing: 8
                DialogIconButton {
                    objectName: "bake-embed"
                    primary: true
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
    }
}
