import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The convert dialog: format, folder and file-name pattern above, the
// preview of every track's destination below, the status and the buttons in
// the footer. Enter converts.
Rectangle {
    id: view
    property var dialog: null
    signal cancelled()

    objectName: "convert-dialog"
    anchors.fill: parent
    color: Theme.bgPanel
    focus: true
    Keys.onReturnPressed: dialog.convert()
    Keys.onEnterPressed: dialog.convert()

    NowPlayingBackdrop {
        objectName: "convert-backdrop"
        anchors.fill: parent
        art: view.dialog ? view.dialog.nowPlayingArt : null
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        // The format, folder and name scroll when the window is too low for
        // them all, so the preview keeps its least height and the footer its
        // place. 2 px wider on each side than the content, so the focus rings
        // at its edges are not clipped.
        Flickable {
            id: upper
            objectName: "convert-upper"
            readonly property real room: column.height - footer.implicitHeight - 2 * column.spacing
                                         - previewSection.Layout.topMargin
                                         - previewSection.Layout.minimumHeight
            Layout.fillWidth: true
            Layout.leftMargin: -2
            Layout.rightMargin: -2
            Layout.preferredHeight: Math.max(0, Math.min(contentHeight, room))
            Layout.maximumHeight: Layout.preferredHeight
            contentWidth: width
            contentHeight: outputSection.implicitHeight + 4
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            // A control reached with Tab scrolls into sight.
            FocusReveal { flickable: upper }
            KitScrollBar {
                id: upperBar
                objectName: "convert-upper-bar"
                flickable: upper
                autoHide: false
                visible: scrolls
            }

            SectionFrame {
                id: outputSection
                objectName: "convert-section-output"
                title: Kit.rowTexts("convert-section-output").label
                x: 2
                y: 2
                width: upper.width - 4 - (upperBar.visible ? upperBar.width : 0)
                ColumnLayout {
                    spacing: 10
                    LabelledRow {
                        label: Kit.rowTexts("convert-dialog-label-format").label
                        SelectButton {
                            objectName: "convert-preset"
                            implicitWidth: 220
                            implicitHeight: 26
                            label: view.dialog ? view.dialog.formatLabel : ""
                            choices: {
                                const out = []
                                const labels = view.dialog ? view.dialog.formatMenu : []
                                for (let i = 0; i < labels.length; ++i) out.push({ value: i, label: labels[i] })
                                return out
                            }
                            value: view.dialog ? view.dialog.formatIndex : 0
                            onChose: (v) => {
                                view.dialog.chooseFormat(v)
                                // A preset leaves nothing to type: the keys go back to
                                // the dialog, so Enter converts as the footer says.
                                if (v < choices.length - 1) view.forceActiveFocus()
                            }
                        }
                    }
                    LabelledRow {
                        visible: view.dialog !== null && view.dialog.custom
                        label: Kit.rowTexts("convert-dialog-label-extension").label
                        LineInput {
                            objectName: "convert-ext"
                            text: view.dialog ? view.dialog.extText : ""
                            placeholder: "ogg"
                            onEdited: (t) => view.dialog.setExtText(t)
                            onAccepted: view.dialog.checkNow()
                        }
                    }
                    LabelledRow {
                        visible: view.dialog !== null && view.dialog.custom
                        label: "ffmpeg"
                        LineInput {
                            objectName: "convert-args"
                            text: view.dialog ? view.dialog.argsText : ""
                            placeholder: "-c:a libvorbis -q:a 6"
                            onEdited: (t) => view.dialog.setArgsText(t)
                            onAccepted: view.dialog.checkNow()
                        }
                    }
                    Text {
                        objectName: "convert-check"
                        textFormat: Text.PlainText
                        visible: view.dialog !== null && view.dialog.custom
                        Layout.leftMargin: 92
                        Layout.fillWidth: true
                        text: view.dialog ? view.dialog.checkText : ""
                        color: !view.dialog ? Theme.textFaint
                             : view.dialog.checkState === 2 ? Theme.okText
                             : view.dialog.checkState === 3 ? Theme.errorText : Theme.textFaint
                        font.pixelSize: Theme.fontPx
                        wrapMode: Text.Wrap
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: view.dialog !== null && view.dialog.custom
                        Layout.leftMargin: 92
                        Layout.fillWidth: true
                        text: Kit.rowTexts("convert-dialog-custom-note").label
                        color: Theme.textFaint
                        font.pixelSize: Theme.fontPx * 0.85
                        wrapMode: Text.Wrap
                    }
                    LabelledRow {
                        label: Kit.rowTexts("convert-dialog-label-into").label
                        RowLayout {
                            width: parent.width
                            Text {
                                objectName: "convert-destination"
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: view.dialog ? view.dialog.destinationText : ""
                                color: view.dialog && view.dialog.hasDestination ? Theme.textBright : Theme.textFaint
                                font.pixelSize: Theme.fontPx
                                elide: Text.ElideMiddle
                            }
                            DialogIconButton {
                                objectName: "convert-browse"
                                label: Kit.rowTexts("convert-dialog-browse").label
                                icon: "icons/folder.svg"
                                onActivated: view.dialog.browse()
                            }
                        }
                    }
                    LabelledRow {
                        label: Kit.rowTexts("convert-dialog-label-named").label
                        PatternField {
                            id: pattern
                            objectName: "convert-pattern"
                            fieldId: "convert-pattern-tokens"
                            width: parent.width
                            placeholders: ["%artist%", "%albumartist%", "%album%", "%title%", "%track%",
                                           "%disc%", "%year%", "%date%", "%genre%", "%comment%",
                                           "%station%", "%source%", "%format%"]
                            help: [Kit.rowTexts("convert-dialog-pattern-help").label]
                            input.placeholderText: "%artist% - %title%"
                            Binding on text {
                                when: view.dialog !== null
                                value: view.dialog ? view.dialog.patternText : ""
                            }
                            Connections {
                                target: pattern.input
                                function onTextEdited() { view.dialog.setPatternText(pattern.input.text) }
                                function onAccepted() { view.dialog.convert() }
                            }
                        }
                    }
                    // The mirror switch: a tab stop that Space or Enter flips, as a
                    // click anywhere on it does.
                    FocusControl {
                        objectName: "convert-mirror"
                        Layout.leftMargin: 92
                        implicitWidth: mirrorRow.implicitWidth
                        implicitHeight: mirrorRow.implicitHeight
                        onActivated: view.dialog.toggleMirror()
                        Row {
                            id: mirrorRow
                            spacing: 8
                            CheckBoxMark {
                                objectName: "convert-mirror-box"
                                anchors.verticalCenter: parent.verticalCenter
                                ticked: view.dialog !== null && view.dialog.mirror
                            }
                            Text {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: Kit.rowTexts("convert-dialog-mirror").label
                                color: Theme.text
                                font.pixelSize: Theme.fontPx
                            }
                        }
                    }
                }
            }
        }

        SectionFrame {
            id: previewSection
            objectName: "convert-section-preview"
            title: Kit.rowTexts("convert-section-preview").label
            Layout.fillWidth: true
            Layout.fillHeight: true
            // It takes the room left over, never less than a few rows; what
            // it holds scrolls.
            Layout.preferredHeight: 120
            Layout.minimumHeight: 120
            Layout.topMargin: 6
            trailing: Text {
                objectName: "convert-will-convert"
                textFormat: Text.PlainText
                text: view.dialog ? view.dialog.willConvertText : ""
                color: Theme.textDim
                font.pixelSize: Theme.fontPx
            }
            ColumnLayout {
                spacing: 10
                // The body takes what the section has below its header.
                height: Math.max(0, previewSection.height - parent.y)
                Text {
                    objectName: "convert-span-note"
                    textFormat: Text.PlainText
                    visible: text.length > 0
                    text: view.dialog ? view.dialog.spanNote : ""
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx
                }
                ListView {
                    id: preview
                    objectName: "convert-preview"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: view.dialog ? view.dialog.rows : []
                    // The names and the destinations share the line by what the
                    // longest of each needs, one split for every row so the arrows
                    // line up: a short destination leaves its room to the names.
                    FontMetrics {
                        id: previewMetrics
                        font.pixelSize: Theme.fontPx
                    }
                    // Names are outside text: a line break in one is drawn
                    // as a space, so the whole name keeps to its row's one
                    // line, cut with "…" where it is long.
                    function oneLine(text) {
                        return text.replace(/\r\n|[\n\r\u0085\u2028\u2029]/g, " ")
                    }
                    readonly property var split: {
                        const rows = view.dialog ? view.dialog.rows : []
                        let name = 0, target = 0
                        for (let i = 0; i < rows.length; ++i) {
                            name = Math.max(name, Math.ceil(previewMetrics.advanceWidth(oneLine(rows[i].label))))
                            target = Math.max(target, Math.ceil(previewMetrics.advanceWidth(oneLine(rows[i].target))))
                        }
                        const arrow = Math.ceil(previewMetrics.advanceWidth("→"))
                        return TrackCells.widthsByNeed([name, target], width - arrow - 16)
                    }
                    delegate: RowLayout {
                        width: ListView.view.width
                        spacing: 8
                        Text {
                            objectName: "convert-preview-name"
                            textFormat: Text.PlainText
                            Layout.preferredWidth: preview.split[0]
                            text: preview.oneLine(modelData.label)
                            color: Theme.textFaint
                            font.pixelSize: Theme.fontPx
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: modelData.converts ? "→" : "·"
                            color: Theme.textFaint
                            font.pixelSize: Theme.fontPx
                        }
                        Text {
                            objectName: "convert-preview-target"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: preview.oneLine(modelData.target)
                            color: modelData.converts ? Theme.textBright : Theme.textFaint
                            font.pixelSize: Theme.fontPx
                            elide: Text.ElideLeft
                            maximumLineCount: 1
                        }
                    }
                }
            }
        }

        RowLayout {
            id: footer
            objectName: "convert-footer"
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: "convert-status"
                textFormat: Text.PlainText
                visible: view.dialog !== null && !view.dialog.ready
                Layout.fillWidth: true
                text: view.dialog ? view.dialog.statusText : ""
                color: view.dialog && view.dialog.statusRed ? Theme.errorText : Theme.warningText
                font.pixelSize: Theme.fontPx
                // Why it cannot convert, whole beside the buttons.
                wrapMode: Text.Wrap
            }
            Row {
                objectName: "convert-key-hint"
                visible: view.dialog !== null && view.dialog.ready
                Layout.fillWidth: true
                spacing: 4
                Text { textFormat: Text.PlainText; anchors.verticalCenter: parent.verticalCenter; text: "Press"; color: Theme.textFaint; font.pixelSize: Theme.fontPx }
                KeyChip { anchors.verticalCenter: parent.verticalCenter; text: "Enter" }
                Text { textFormat: Text.PlainText; anchors.verticalCenter: parent.verticalCenter; text: "to convert"; color: Theme.textFaint; font.pixelSize: Theme.fontPx }
            }
            DialogIconButton {
                objectName: "convert-convert"
                disabled: !(view.dialog !== null && view.dialog.ready)
                label: Kit.rowTexts("convert-dialog-convert-button").label
                icon: "icons/audio-lines.svg"
                onActivated: view.dialog.convert()
            }
            DialogIconButton {
                objectName: "convert-cancel"
                label: Kit.rowTexts("settings-common-cancel").label
                icon: "icons/close.svg"
                onActivated: {
                    if (view.dialog) view.dialog.cancel()
                    view.cancelled()
                }
            }
        }
    }
}
