import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The genre tagger: the track in work, up to eight suggestions with their
// match and reasons, the box for a typed genre, and the queue controls.
Rectangle {
    id: view
    property var tagger: null

    objectName: "genre-tagger"
    anchors.fill: parent
    color: Theme.bgPanel

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Text {
                text: Kit.rowTexts("tag-genres-heading").label
                color: Theme.textBright
                font.pixelSize: Theme.fontPx * 1.2
                font.weight: Font.DemiBold
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "genre-progress"
                text: view.tagger ? view.tagger.progress : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx
            }
            DialogButton {
                objectName: "genre-queue"
                label: view.tagger && view.tagger.queueMode ? Kit.rowTexts("tag-genres-stop").label
                                                          : Kit.rowTexts("tag-genres-begin").label
                onActivated: view.tagger.queueMode ? view.tagger.stopQueue() : view.tagger.beginQueue()
            }
            DialogButton {
                objectName: "genre-skip"
                visible: view.tagger !== null && view.tagger.queueMode
                label: Kit.rowTexts("tag-genres-skip").label
                onActivated: view.tagger.skip()
            }
        }
        Text {
            objectName: "genre-title"
            text: view.tagger ? view.tagger.title : ""
            color: Theme.textBright
            font.pixelSize: Theme.fontPx * 1.1
        }
        Text {
            text: view.tagger ? view.tagger.subtitle : ""
            color: Theme.textDim
            font.pixelSize: Theme.fontPx
        }
        Text {
            objectName: "genre-current"
            text: view.tagger ? view.tagger.currentGenre : ""
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 8
            DialogButton {
                objectName: "genre-lookup"
                label: Kit.rowTexts("tag-genres-lookup").label
                disabled: !view.tagger || view.tagger.writing || view.tagger.lookupInFlight
                onActivated: view.tagger.lookUp()
            }
            Row {
                objectName: "genre-auto-lookup"
                spacing: 6
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16; height: 16; radius: 4
                    color: view.tagger && view.tagger.autoLookup ? Theme.accent : Theme.bgInput
                    border.color: Theme.border
                }
                Text {
                    text: Kit.rowTexts("tag-genres-auto-lookup").label
                    color: Theme.text
                    font.pixelSize: Theme.fontPx
                }
                TapHandler { onTapped: view.tagger.toggleAutoLookup() }
            }
            Text {
                objectName: "genre-lookup-status"
                Layout.fillWidth: true
                text: view.tagger ? view.tagger.lookupStatus : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.85
                elide: Text.ElideRight
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 12
            Text { Layout.preferredWidth: 20; text: "" }
            Text { Layout.preferredWidth: 180; text: Kit.rowTexts("tag-genres-col-genre").label; color: Theme.textDim; font.pixelSize: Theme.fontPx * 0.85 }
            Text { Layout.preferredWidth: 114; text: Kit.rowTexts("tag-genres-col-match").label; color: Theme.textDim; font.pixelSize: Theme.fontPx * 0.85 }
            Text { Layout.fillWidth: true; text: Kit.rowTexts("tag-genres-col-why").label; color: Theme.textDim; font.pixelSize: Theme.fontPx * 0.85 }
        }
        ListView {
            objectName: "genre-suggestions"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: view.tagger ? view.tagger.suggestions : []
            delegate: Rectangle {
                width: ListView.view.width
                height: 30
                color: hover.hovered ? Theme.bgControlHover : "transparent"
                radius: 4
                HoverHandler { id: hover }
                TapHandler { onTapped: view.tagger.pick(index, false) }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    spacing: 12
                    Text { Layout.preferredWidth: 20; text: index + 1; color: Theme.textFaint; font.pixelSize: Theme.fontPx }
                    Text { Layout.preferredWidth: 180; text: modelData.name; color: Theme.text; font.pixelSize: Theme.fontPx; elide: Text.ElideRight }
                    Text {
                        objectName: "genre-percent-" + index
                        Layout.preferredWidth: 52
                        text: modelData.percent
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.85
                    }
                    Rectangle {
                        objectName: "genre-meter-" + index
                        Layout.preferredWidth: 56
                        Layout.alignment: Qt.AlignVCenter
                        height: 3
                        Rectangle { width: 56; height: 3; radius: 1.5; color: Theme.bgControlHover
                            Rectangle { width: 56 * Math.max(0, Math.min(1, modelData.match)); height: 3; radius: 1.5; color: Theme.accent }
                        }
                        color: "transparent"
                    }
                    Text { Layout.fillWidth: true; text: modelData.why; color: Theme.textFaint; font.pixelSize: Theme.fontPx * 0.85; elide: Text.ElideRight }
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
                    placeholder: Kit.rowTexts("tag-genres-input-placeholder").label
                }
            }
            DialogButton {
                objectName: "genre-apply"
                primary: true
                label: Kit.rowTexts("tag-genres-apply").label
                disabled: !(view.tagger !== null && !view.tagger.writing)
                onActivated: view.tagger.apply(box.text)
            }
            DialogButton {
                objectName: "genre-undo"
                disabled: !(view.tagger !== null && view.tagger.canUndo)
                label: Kit.rowTexts("tag-genres-undo").label
                onActivated: view.tagger.undo()
            }
        }
        RowLayout {
            visible: view.tagger !== null && view.tagger.albumTooLabel.length > 0
            spacing: 8
            Rectangle {
                width: 16; height: 16; radius: 4
                color: view.tagger && view.tagger.albumToo ? Theme.accent : Theme.bgInput
                border.color: Theme.border
            }
            Text {
                text: view.tagger ? view.tagger.albumTooLabel : ""
                color: Theme.text
                font.pixelSize: Theme.fontPx
            }
            TapHandler { onTapped: view.tagger.setAlbumToo(!view.tagger.albumToo) }
        }
        Text {
            objectName: "genre-footer"
            Layout.fillWidth: true
            text: view.tagger ? view.tagger.footer : ""
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx * 0.85
            wrapMode: Text.Wrap
        }
    }
}
