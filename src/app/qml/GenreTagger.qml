import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The genre tagger: a header with the count, the playback buttons and the
// queue button, the track in work with its suggestions, album box and typed
// box (or one line when there is none), and a footer with the progress or
// hint, Undo and Skip.
// Keys go to the controller; while the box holds the focus it keeps what it
// types and only Escape reaches the controller.
Rectangle {
    id: view
    property var tagger: null

    objectName: "genre-tagger"
    anchors.fill: parent
    color: Theme.bgPanel
    focus: true
    // The window opens with the keys on the rows, not in the box.
    Component.onCompleted: forceActiveFocus()

    Keys.onPressed: (event) => {
        if (view.tagger)
            event.accepted = view.tagger.handleKey(event.key, event.modifiers, event.text,
                                                   !box.inputFocus)
    }

    Connections {
        target: view.tagger
        function onBoxTextSet(text) { box.text = text }
    }

    NowPlayingBackdrop {
        objectName: "genre-tagger-backdrop"
        anchors.fill: parent
        art: view.tagger ? view.tagger.nowPlayingArt : null
    }

    // A click outside the box gives the keys back to the rows.
    TapHandler { onTapped: view.forceActiveFocus() }

    ColumnLayout {
        objectName: "genre-tagger-page"
        anchors.fill: parent
        anchors.margins: 14
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                textFormat: Text.PlainText
                text: I18n.t("tag-genres-heading")
                color: Theme.textBright
                font.pixelSize: Theme.fontPx * 1.2
                font.weight: Font.DemiBold
            }
            // The count takes the room the buttons leave and gives way to
            // them in a narrow window: the buttons stay whole.
            Text {
                objectName: "genre-progress"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: view.tagger ? view.tagger.count : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx
                elide: Text.ElideRight
            }
            // Back, play or pause and forward steer the preview or the
            // playing track without a trip to the main window.
            MiniTransportRow {
                visible: view.tagger !== null && view.tagger.player !== null
                player: view.tagger ? view.tagger.player : null
            }
            DialogIconButton {
                objectName: "genre-queue"
                readonly property bool inQueue: view.tagger !== null && view.tagger.queueMode
                label: inQueue ? I18n.t("tag-genres-stop") : I18n.t("tag-genres-begin")
                icon: inQueue ? "icons/square.svg" : "icons/play.svg"
                disabled: !view.tagger || view.tagger.writing || (!inQueue && !view.tagger.canBegin)
                onActivated: inQueue ? view.tagger.stopQueue() : view.tagger.beginQueue()
            }
        }

        Text {
            objectName: "genre-body-line"
            textFormat: Text.PlainText
            visible: view.tagger !== null && !view.tagger.hasTarget
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: view.tagger ? view.tagger.bodyText : ""
            color: Theme.textDim
            font.pixelSize: Theme.fontPx
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        ColumnLayout {
            objectName: "genre-target"
            visible: view.tagger !== null && view.tagger.hasTarget
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Rectangle {
                    Layout.preferredWidth: 88
                    Layout.preferredHeight: 88
                    radius: 6
                    color: Theme.bgControl
                    ThumbView {
                        id: cover
                        objectName: "genre-cover"
                        anchors.fill: parent
                        radius: parent.radius
                        Binding on image {
                            when: view.tagger !== null && view.tagger.cover !== undefined
                            value: view.tagger ? view.tagger.cover : undefined
                        }
                    }
                    Icon {
                        objectName: "genre-cover-icon"
                        anchors.centerIn: parent
                        visible: cover.empty
                        path: "icons/music.svg"
                        size: 24
                        color: Theme.textFaint
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        objectName: "genre-title"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: view.tagger ? view.tagger.title : ""
                        color: Theme.textBright
                        font.pixelSize: Theme.fontPx * 1.1
                        elide: Text.ElideRight
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: view.tagger ? view.tagger.subtitle : ""
                        color: Theme.textDim
                        font.pixelSize: Theme.fontPx
                        elide: Text.ElideRight
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: view.tagger ? view.tagger.albumLine : ""
                        color: Theme.textDim
                        font.pixelSize: Theme.fontPx
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "genre-current"
                        textFormat: Text.PlainText
                        text: view.tagger ? view.tagger.currentGenre : ""
                        color: Theme.textFaint
                        font.pixelSize: Theme.fontPx
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 8
                DialogIconButton {
                    objectName: "genre-lookup"
                    label: I18n.t("tag-genres-lookup")
                    icon: "icons/globe.svg"
                    disabled: !view.tagger || view.tagger.writing || view.tagger.lookupInFlight
                    onActivated: view.tagger.lookUp()
                }
                // A tab stop that Space or Enter flips, as a click on it does.
                FocusControl {
                    objectName: "genre-auto-lookup"
                    implicitWidth: autoRow.implicitWidth
                    implicitHeight: autoRow.implicitHeight
                    onActivated: view.tagger.toggleAutoLookup()
                    Row {
                        id: autoRow
                        spacing: 6
                        CheckBoxMark {
                            objectName: "genre-auto-lookup-box"
                            anchors.verticalCenter: parent.verticalCenter
                            ticked: view.tagger !== null && view.tagger.autoLookup
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: I18n.t("tag-genres-auto-lookup")
                            color: Theme.text
                            font.pixelSize: Theme.fontPx
                        }
                    }
                }
                Text {
                    objectName: "genre-lookup-status"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: view.tagger ? view.tagger.lookupStatus : ""
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.85
                    elide: Text.ElideRight
                }
            }

            RowLayout {
                id: note
                objectName: "genre-suggestion-note"
                visible: view.tagger !== null && view.tagger.suggestionNote.length > 0
                Layout.fillWidth: true
                spacing: 8
                BusyIndicator {
                    visible: view.tagger !== null && view.tagger.thinking
                    running: visible
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    padding: 0
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: view.tagger ? view.tagger.suggestionNote : ""
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx
                }
            }

            // Under the note the room left stays empty, so the box keeps its place.
            Item {
                visible: note.visible
                Layout.fillHeight: true
            }

            ColumnLayout {
                objectName: "genre-ranking"
                visible: view.tagger !== null && view.tagger.suggestionNote.length === 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Item { Layout.preferredWidth: 16 }
                    Text { textFormat: Text.PlainText; Layout.preferredWidth: 180; text: I18n.t("tag-genres-col-genre"); color: Theme.textDim; font.pixelSize: Theme.fontPx * 0.85 }
                    Text { textFormat: Text.PlainText; Layout.preferredWidth: 114; text: I18n.t("tag-genres-col-match"); color: Theme.textDim; font.pixelSize: Theme.fontPx * 0.85 }
                    Text { textFormat: Text.PlainText; Layout.fillWidth: true; text: I18n.t("tag-genres-col-why"); color: Theme.textDim; font.pixelSize: Theme.fontPx * 0.85 }
                }
                ListView {
                    objectName: "genre-suggestions"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    // Eight rows at most: nothing to flick, and a click
                    // beside them hands the keys back to the view.
                    interactive: false
                    model: view.tagger ? view.tagger.suggestions : []
                    delegate: Rectangle {
                        objectName: "genre-row-" + index
                        width: ListView.view.width
                        height: 30
                        color: hover.hovered ? Theme.bgControlHover : "transparent"
                        radius: 4
                        HoverHandler { id: hover }
                        TapHandler {
                            acceptedModifiers: Qt.NoModifier
                            onTapped: view.tagger.pick(index, view.tagger.albumToo)
                        }
                        TapHandler {
                            acceptedModifiers: Qt.ShiftModifier
                            onTapped: view.tagger.addToBox(index)
                        }
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 4
                            spacing: 12
                            Text { textFormat: Text.PlainText; Layout.preferredWidth: 16; text: index + 1; color: Theme.textFaint; font.pixelSize: Theme.fontPx }
                            Text { textFormat: Text.PlainText; Layout.preferredWidth: 180; text: modelData.name; color: Theme.text; font.pixelSize: Theme.fontPx; elide: Text.ElideRight }
                            Row {
                                Layout.preferredWidth: 114
                                spacing: 6
                                Text {
                                    objectName: "genre-percent-" + index
                                    textFormat: Text.PlainText
                                    width: 52
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.percent
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.85
                                }
                                Rectangle {
                                    objectName: "genre-meter-" + index
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 56; height: 3; radius: 1.5
                                    color: Theme.bgControlHover
                                    Rectangle {
                                        width: 56 * Math.max(0, Math.min(1, modelData.match))
                                        height: 3; radius: 1.5
                                        color: Theme.accent
                                    }
                                }
                            }
                            Text { textFormat: Text.PlainText; Layout.fillWidth: true; text: modelData.why; color: Theme.textFaint; font.pixelSize: Theme.fontPx * 0.85; elide: Text.ElideRight }
                        }
                    }
                }
            }

            // A tab stop that Space or Enter flips, as a click on it does.
            FocusControl {
                objectName: "genre-album-too"
                visible: view.tagger !== null && view.tagger.albumTooLabel.length > 0
                implicitWidth: albumRow.implicitWidth
                implicitHeight: albumRow.implicitHeight
                onActivated: view.tagger.setAlbumToo(!view.tagger.albumToo)
                Row {
                    id: albumRow
                    spacing: 8
                    CheckBoxMark {
                        objectName: "genre-album-too-box"
                        anchors.verticalCenter: parent.verticalCenter
                        ticked: view.tagger !== null && view.tagger.albumToo
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: view.tagger ? view.tagger.albumTooLabel : ""
                        color: Theme.text
                        font.pixelSize: Theme.fontPx
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 26
                    LineInput {
                        id: box
                        objectName: "genre-input"
                        width: parent.width
                        placeholder: I18n.t("tag-genres-input-placeholder")
                        completions: view.tagger ? view.tagger.genreCompletions : null
                        onEdited: (text) => view.tagger.setTyped(text)
                        onAccepted: view.tagger.apply(view.tagger.typed)
                    }
                }
                DialogIconButton {
                    objectName: "genre-apply"
                    label: I18n.t("tag-genres-apply")
                    icon: "icons/check.svg"
                    disabled: !view.tagger || view.tagger.writing || view.tagger.typed.length === 0
                    onActivated: view.tagger.apply(view.tagger.typed)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: "genre-footer"
                textFormat: Text.PlainText
                Layout.fillWidth: !writeBar.visible
                text: view.tagger ? view.tagger.footer : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.85
                wrapMode: Text.Wrap
                // Beside the buttons of a narrow window the long hint would
                // push the footer out of it: a few lines, cut with "…".
                maximumLineCount: 4
                elide: Text.ElideRight
            }
            Rectangle {
                id: writeBar
                objectName: "genre-write-bar"
                visible: view.tagger !== null && view.tagger.writing && view.tagger.writeTotal >= 2
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                height: 3; radius: 1.5
                color: Theme.bgControlHover
                Rectangle {
                    width: parent.width * (view.tagger ? view.tagger.writeShare : 0)
                    height: 3; radius: 1.5
                    color: Theme.accent
                }
            }
            DialogIconButton {
                objectName: "genre-undo"
                label: I18n.t("tag-genres-undo")
                icon: "icons/arrow-left.svg"
                disabled: !(view.tagger !== null && view.tagger.canUndo)
                onActivated: view.tagger.undo()
            }
            DialogIconButton {
                objectName: "genre-skip"
                label: I18n.t("tag-genres-skip")
                icon: "icons/skip-forward.svg"
                disabled: !(view.tagger !== null && view.tagger.canSkip)
                onActivated: view.tagger.skip()
            }
        }
    }
}
