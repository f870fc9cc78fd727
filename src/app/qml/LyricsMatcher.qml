import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The lyrics matcher: the artist and title fields, the candidates with their
// provider, match and bar, the preview of the chosen one, and Apply.
Rectangle {
    id: view
    property var matcher: null
    readonly property bool listed: matcher !== null && matcher.phase === "results"
                                   && matcher.candidates.length > 0

    objectName: "lyrics-matcher"
    anchors.fill: parent
    color: Theme.bgElevated

    NowPlayingBackdrop {
        objectName: "lyrics-matcher-backdrop"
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
                title: Kit.rowTexts("query-search").label
                trailing: Text {
                    objectName: "lyrics-duration"
                    textFormat: Text.PlainText
                    visible: text.length > 0
                    text: view.matcher ? view.matcher.durationLabel : ""
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.75
                }
                RowLayout {
                    spacing: 8
                    Repeater {
                        model: [{ id: "head-piece-artist", field: "artist" },
                                { id: "info-item-title", field: "title" }]
                        // An equal share of the row each, whatever their labels' widths.
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            spacing: 4
                            Text {
                                textFormat: Text.PlainText
                                text: Kit.rowTexts(modelData.id).label
                                color: Theme.textFaint
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                            Item {
                                Layout.fillWidth: true
                                Layout.preferredHeight: 26
                                LineInput {
                                    objectName: "lyrics-" + modelData.field + "-input"
                                    width: parent.width
                                    placeholder: Kit.rowTexts(modelData.id).label
                                    text: view.matcher ? view.matcher[modelData.field] : ""
                                    onEdited: (t) => modelData.field === "artist"
                                              ? view.matcher.editArtist(t) : view.matcher.editTitle(t)
                                    Keys.onReturnPressed: view.matcher.searchNow()
                                    Keys.onEnterPressed: view.matcher.searchNow()
                                }
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "lyrics-save-error"
                textFormat: Text.PlainText
                visible: text.length > 0
                text: view.matcher ? view.matcher.saveError : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.875
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 8
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: matchesTitle.implicitHeight
                    Text {
                        id: matchesTitle
                        textFormat: Text.PlainText
                        anchors.left: parent.left
                        text: Kit.rowTexts("matcher-section-matches").label
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    Text {
                        objectName: "lyrics-match-count"
                        textFormat: Text.PlainText
                        anchors.right: parent.right
                        visible: text.length > 0
                        text: view.matcher ? view.matcher.matchCount : ""
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.border }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    // Searching, nothing found, or the failure with the console.
                    Column {
                        anchors.centerIn: parent
                        visible: !view.listed
                        spacing: 8
                        Text {
                            objectName: "lyrics-notice"
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: !view.matcher ? ""
                                  : view.matcher.phase === "searching" ? "Searching..."
                                  : view.matcher.phase === "failed" ? view.matcher.message
                                  : "No matches found"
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
                            // selects, as the kit's other controls.
                            delegate: FocusControl {
                                id: card
                                readonly property bool chosen: view.matcher && index === view.matcher.selectedIndex
                                objectName: "candidate-" + index
                                // Room for the focus ring inside the list's clip.
                                x: 2
                                width: ListView.view.width - 4
                                height: cardColumn.implicitHeight + 16
                                onActivated: view.matcher.select(index)
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 6
                                    border.width: 1
                                    border.color: card.chosen ? Theme.accent : Theme.border
                                    color: card.hovered ? Theme.bgMenuHover
                                                        : (card.chosen ? Theme.bgControlActive : "transparent")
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
                                            objectName: "candidate-tag"
                                            textFormat: Text.PlainText
                                            text: modelData.tag
                                            color: Theme.textFaint
                                            font.pixelSize: Theme.fontPx * 0.75
                                        }
                                        Text {
                                            objectName: "candidate-percent"
                                            textFormat: Text.PlainText
                                            text: modelData.percent
                                            color: modelData.bright ? Theme.textBright : Theme.textFaint
                                            font.pixelSize: Theme.fontPx * 0.75
                                        }
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        Layout.fillWidth: true
                                        visible: modelData.meta.length > 0
                                        text: modelData.meta
                                        color: Theme.textFaint
                                        font.pixelSize: Theme.fontPx * 0.75
                                        elide: Text.ElideRight
                                    }
                                    Rectangle {
                                        objectName: "candidate-bar"
                                        Layout.fillWidth: true
                                        height: 3
                                        radius: 2
                                        color: Theme.bgMenu
                                        Rectangle {
                                            width: parent.width * modelData.fill
                                            height: parent.height
                                            radius: 2
                                            color: Theme.accent
                                        }
                                    }
                                }
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            radius: 6
                            border.width: 1
                            border.color: Theme.border
                            color: Theme.bgMenu
                            clip: true

                            Flickable {
                                id: preview
                                objectName: "lyrics-preview"
                                anchors.fill: parent
                                anchors.margins: 12
                                visible: view.matcher !== null && view.matcher.selectedIndex >= 0
                                contentHeight: lines.implicitHeight
                                clip: true
                                // A new selection or search shows the lyrics from the top.
                                readonly property int fromTop: view.matcher ? view.matcher.previewTop : 0
                                onFromTopChanged: contentY = 0
                                Column {
                                    id: lines
                                    width: parent.width
                                    Repeater {
                                        model: view.matcher ? view.matcher.previewLines : []
                                        Text {
                                            textFormat: Text.PlainText
                                            width: lines.width
                                            height: modelData.length > 0 ? implicitHeight : 10
                                            text: modelData
                                            color: Theme.text
                                            font.pixelSize: Theme.fontPx * 0.875
                                            wrapMode: Text.Wrap
                                        }
                                    }
                                }
                            }
                            Text {
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                visible: !preview.visible
                                text: Kit.rowTexts("lyrics-matcher-pick-preview").label
                                color: Theme.textFaint
                                font.pixelSize: Theme.fontPx * 0.875
                            }
                        }
                    }
                }
            }
        }

        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.border }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 8
            Text {
                objectName: "lyrics-blocked"
                textFormat: Text.PlainText
                text: view.matcher ? view.matcher.blockedReason : ""
                color: Theme.warningText
                font.pixelSize: Theme.fontPx * 0.75
            }
            Item { Layout.fillWidth: true }
            DialogIconButton {
                objectName: "lyrics-apply"
                label: I18n.t("tags-matcher-apply")
                icon: "icons/check.svg"
                disabled: !(view.matcher !== null && view.matcher.blockedReason.length === 0)
                onActivated: view.matcher.apply()
            }
            DialogIconButton {
                objectName: "lyrics-cancel"
                label: Kit.rowTexts("settings-common-cancel").label
                icon: "icons/close.svg"
                disabled: !(view.matcher !== null && !view.matcher.saving)
                onActivated: view.matcher.cancel()
            }
        }
    }
}
