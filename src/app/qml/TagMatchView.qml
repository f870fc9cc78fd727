import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The tag matcher: the track, the artist and title inputs and Identify by
// Sound, the candidates beside the field-by-field comparison of the picked
// one, and the footer with the reason Apply waits, Apply and Cancel.
Rectangle {
    id: view
    property var matcher: null
    readonly property bool listed: matcher !== null && matcher.phase === "loaded"
                                   && matcher.candidates.length > 0

    objectName: "tag-matcher"
    anchors.fill: parent
    color: Theme.bgElevated

    NowPlayingBackdrop {
        objectName: "tag-matcher-backdrop"
        anchors.fill: parent
        art: view.matcher ? view.matcher.nowPlayingArt : null
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            spacing: 20

            SectionFrame {
                title: I18n.t("query-search")
                ColumnLayout {
                    width: parent.width
                    spacing: 8
                    Text {
                        objectName: "tag-matcher-tagging"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: view.matcher ? view.matcher.tagging : ""
                        color: Theme.textFaint
                        font.pixelSize: Theme.fontPx * 0.75
                        elide: Text.ElideRight
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: [{ id: "head-piece-artist", field: "artist" },
                                    { id: "info-item-title", field: "title" }]
                            ColumnLayout {
                                required property var modelData
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.alignment: Qt.AlignBottom
                                spacing: 4
                                Text {
                                    textFormat: Text.PlainText
                                    text: I18n.t(modelData.id)
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.75
                                }
                                Item {
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 26
                                    LineInput {
                                        objectName: "tag-matcher-" + modelData.field + "-input"
                                        width: parent.width
                                        placeholder: I18n.t(modelData.id)
                                        text: view.matcher ? view.matcher[modelData.field] : ""
                                        onEdited: (t) => modelData.field === "artist"
                                                  ? view.matcher.editArtist(t) : view.matcher.editTitle(t)
                                        Keys.onReturnPressed: view.matcher.searchNow()
                                        Keys.onEnterPressed: view.matcher.searchNow()
                                    }
                                }
                            }
                        }
                        DialogIconButton {
                            objectName: "tag-matcher-identify"
                            Layout.alignment: Qt.AlignBottom
                            visible: view.matcher !== null && view.matcher.identifyShown
                            label: I18n.t("tags-matcher-identify")
                            icon: "icons/audio-waveform.svg"
                            disabled: !view.matcher || view.matcher.phase === "searching" || view.matcher.writing
                            onActivated: view.matcher.identify()
                        }
                    }
                }
            }

            Text {
                objectName: "tag-matcher-write-message"
                textFormat: Text.PlainText
                visible: text.length > 0
                text: view.matcher ? view.matcher.writeMessage : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.875
            }

            SectionFrame {
                id: matches
                title: I18n.t("matcher-section-matches")
                Layout.fillHeight: true
                trailing: Text {
                    objectName: "tag-matcher-count"
                    textFormat: Text.PlainText
                    visible: text.length > 0
                    text: view.matcher ? view.matcher.matchCount : ""
                    color: Theme.text
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Item {
                    width: parent.width
                    height: Math.max(0, matches.height - 30)

                    Column {
                        anchors.centerIn: parent
                        visible: !view.listed
                        spacing: 8
                        Text {
                            objectName: "tag-matcher-notice"
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: !view.matcher ? ""
                                  : view.matcher.phase === "searching" ? I18n.t("tags-matcher-searching")
                                  : view.matcher.phase === "failed" ? view.matcher.failure
                                  : I18n.t("tags-matcher-no-matches")
                            color: Theme.textFaint
                            font.pixelSize: Theme.fontPx * 0.875
                        }
                        OpenConsoleButton {
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: view.matcher !== null && view.matcher.phase === "failed"
                            onActivated: view.matcher.openConsole()
                        }
                    }

                    // A card reached with Tab scrolls into sight.
                    FocusReveal { flickable: cardList }
                    RowLayout {
                        anchors.fill: parent
                        visible: view.listed
                        spacing: 12

                        ListView {
                            id: cardList
                            objectName: "candidate-list"
                            Layout.preferredWidth: 280
                            Layout.fillHeight: true
                            clip: true
                            topMargin: 2
                            bottomMargin: 2
                            spacing: 4
                            model: view.matcher ? view.matcher.candidates : []
                            // A tab stop with the focus ring that Enter or Space
                            // picks, as the kit's other controls.
                            delegate: FocusControl {
                                id: card
                                required property var modelData
                                required property int index
                                objectName: "candidate-" + index
                                // Room for the focus ring inside the list's clip.
                                x: 2
                                width: ListView.view.width - 4
                                height: cardColumn.implicitHeight + 16
                                onActivated: view.matcher.pick(index)
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 6
                                    border.width: 1
                                    border.color: card.modelData.picked ? Theme.accent : Theme.border
                                    color: card.modelData.picked ? Theme.bgControlActive
                                         : card.hovered ? Theme.bgMenuHover : "transparent"
                                }
                                ColumnLayout {
                                    id: cardColumn
                                    anchors.fill: parent
                                    anchors.margins: 8
                                    spacing: 4
                                    RowLayout {
                                        spacing: 8
                                        Text {
                                            textFormat: Text.PlainText
                                            Layout.fillWidth: true
                                            text: modelData.title
                                            color: Theme.textBright
                                            font.pixelSize: Theme.fontPx * 0.875
                                            elide: Text.ElideRight
                                        }
                                        Text {
                                            textFormat: Text.PlainText
                                            text: modelData.provider
                                            color: Theme.textMuted
                                            font.pixelSize: Theme.fontPx * 0.75
                                        }
                                        Text {
                                            textFormat: Text.PlainText
                                            text: modelData.percent
                                            color: modelData.bright ? Theme.textBright : Theme.textMuted
                                            font.pixelSize: Theme.fontPx * 0.75
                                        }
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        Layout.fillWidth: true
                                        visible: modelData.meta.length > 0
                                        text: modelData.meta
                                        color: Theme.textMuted
                                        font.pixelSize: Theme.fontPx * 0.75
                                        elide: Text.ElideRight
                                    }
                                    Rectangle {
                                        Layout.fillWidth: true
                                        height: 3
                                        radius: 1.5
                                        color: Theme.bgControl
                                        Rectangle {
                                            width: parent.width * modelData.fill
                                            height: parent.height
                                            radius: 1.5
                                            color: Theme.accent
                                        }
                                    }
                                }
                            }
                        }

                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Text {
                                objectName: "tag-matcher-pick"
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                visible: view.matcher !== null && view.matcher.picked < 0
                                text: I18n.t("tags-matcher-pick-match")
                                color: Theme.textFaint
                                font.pixelSize: Theme.fontPx * 0.875
                            }
                            Flickable {
                                id: compare
                                objectName: "compare"
                                anchors.fill: parent
                                visible: view.matcher !== null && view.matcher.picked >= 0
                                clip: true
                                contentWidth: width
                                contentHeight: compareColumn.implicitHeight
                                boundsBehavior: Flickable.StopAtBounds
                                // The scroll position outlives the rows' rebuilds.
                                contentY: view.matcher ? Math.min(view.matcher.compareTop,
                                                                  Math.max(0, contentHeight - height)) : 0
                                onContentYChanged: if (view.matcher && moving) view.matcher.compareTop = contentY
                                ScrollBar.vertical: ScrollBar {
                                    policy: compare.contentHeight > compare.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                                }
                                Column {
                                    id: compareColumn
                                    // The fields' names stand in one column as wide as the
                                    // widest is drawn, and never narrower than 84 px.
                                    readonly property real labelColumn: {
                                        let widest = 84
                                        for (let i = 0; i < children.length; ++i)
                                            if (children[i].labelNeed !== undefined)
                                                widest = Math.max(widest, children[i].labelNeed)
                                        return widest
                                    }
                                    width: compare.width
                                    spacing: 4
                                    Repeater {
                                        model: view.matcher ? view.matcher.compare : []
                                        delegate: Item {
                                            required property var modelData
                                            required property int index
                                            objectName: "compare-" + index
                                            // The width its field's name is drawn at.
                                            readonly property real labelNeed: Math.ceil(compareLabel.implicitWidth)
                                            width: compareColumn.width
                                            height: compareRow.implicitHeight + 8
                                            RowLayout {
                                                id: compareRow
                                                anchors.fill: parent
                                                anchors.topMargin: 4
                                                anchors.bottomMargin: 4
                                                spacing: 8
                                                Text {
                                                    id: compareLabel
                                                    objectName: "compare-label"
                                                    textFormat: Text.PlainText
                                                    Layout.preferredWidth: compareColumn.labelColumn
                                                    text: modelData.label
                                                    color: Theme.textMuted
                                                    font.pixelSize: Theme.fontPx * 0.875
                                                    elide: Text.ElideRight
                                                }
                                                Text {
                                                    objectName: "compare-current"
                                                    textFormat: Text.PlainText
                                                    Layout.fillWidth: true
                                                    Layout.preferredWidth: 1
                                                    text: modelData.current
                                                    color: Theme.textMuted
                                                    font.pixelSize: Theme.fontPx * 0.875
                                                    elide: Text.ElideRight
                                                }
                                                Text {
                                                    textFormat: Text.PlainText
                                                    Layout.preferredWidth: 14
                                                    text: "→"
                                                    color: Theme.textFaint
                                                    font.pixelSize: Theme.fontPx * 0.875
                                                }
                                                Text {
                                                    objectName: "compare-value"
                                                    textFormat: Text.PlainText
                                                    Layout.fillWidth: true
                                                    Layout.preferredWidth: 1
                                                    text: modelData.value
                                                    color: modelData.differs ? Theme.textBright : Theme.textFaint
                                                    font.pixelSize: Theme.fontPx * 0.875
                                                    elide: Text.ElideRight
                                                }
                                                Item {
                                                    Layout.preferredWidth: 48
                                                    Layout.preferredHeight: 20
                                                    IconButton {
                                                        objectName: "compare-toggle-" + index
                                                        anchors.right: parent.right
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        visible: modelData.differs
                                                        icon: modelData.armed ? "icons/check.svg" : "icons/close.svg"
                                                        onActivated: view.matcher.toggleArm(index)
                                                    }
                                                }
                                            }
                                            Rectangle {
                                                anchors.bottom: parent.bottom
                                                width: parent.width
                                                height: 1
                                                color: Theme.border
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "tag-matcher-footer"
            Layout.fillWidth: true
            // The top border stands above the 8 px padding, not inside it.
            Layout.preferredHeight: topBorder.height + 8 + footer.implicitHeight + 8
            color: Theme.bgPanel
            Rectangle {
                id: topBorder
                width: parent.width
                height: 1
                color: Theme.border
            }
            RowLayout {
                id: footer
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: topBorder.height + 8
                anchors.bottomMargin: 8
                spacing: 8
                Text {
                    objectName: "tag-matcher-blocked"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: view.matcher ? view.matcher.blockedReason : ""
                    color: Theme.warningText
                    font.pixelSize: Theme.fontPx * 0.75
                    elide: Text.ElideRight
                }
                DialogIconButton {
                    objectName: "tag-matcher-apply"
                    // A fixed word in every language.
                    label: "Apply"
                    primary: true
                    icon: "icons/check.svg"
                    disabled: !view.matcher || view.matcher.blockedReason.length > 0
                    onActivated: view.matcher.apply()
                }
                DialogIconButton {
                    objectName: "tag-matcher-cancel"
                    label: I18n.t("settings-common-cancel")
                    icon: "icons/close.svg"
                    disabled: !view.matcher || view.matcher.writing
                    onActivated: view.matcher.cancel()
                }
            }
        }
    }
}
