import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The cover matcher: the artist and album inputs, the covers found as tiles,
// and the footer with the reason Set Cover waits, Set Cover and Cancel.
Rectangle {
    id: view
    property var matcher: null

    objectName: "cover-matcher"
    anchors.fill: parent
    color: Theme.bgElevated

    NowPlayingBackdrop {
        objectName: "cover-matcher-backdrop"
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
                RowLayout {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: [{ id: "head-piece-artist", field: "artist" },
                                { id: "head-piece-album", field: "album" }]
                        ColumnLayout {
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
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
                                    objectName: "cover-" + modelData.field + "-input"
                                    width: parent.width
                                    placeholder: I18n.t(modelData.id)
                                    text: view.matcher ? view.matcher[modelData.field] : ""
                                    onEdited: (t) => modelData.field === "artist"
                                              ? view.matcher.editArtist(t) : view.matcher.editAlbum(t)
                                    Keys.onReturnPressed: view.matcher.searchNow()
                                    Keys.onEnterPressed: view.matcher.searchNow()
                                }
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "cover-matcher-error"
                textFormat: Text.PlainText
                visible: text.length > 0
                text: view.matcher ? view.matcher.errorLine : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.875
            }

            SectionFrame {
                id: covers
                title: I18n.t("art-covers-section")
                Layout.fillHeight: true
                Item {
                    width: parent.width
                    height: Math.max(0, covers.height - 30)
                    Column {
                        visible: view.matcher !== null && (view.matcher.phase !== "loaded"
                                                           || view.matcher.tiles.length === 0)
                        spacing: 8
                        Text {
                            objectName: "cover-matcher-note"
                            textFormat: Text.PlainText
                            text: !view.matcher ? ""
                                : view.matcher.phase === "searching" ? I18n.t("cover-matcher-searching")
                                : view.matcher.phase === "failed" ? view.matcher.failure
                                : I18n.t("cover-matcher-no-covers")
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.875
                        }
                        OpenConsoleButton {
                            visible: view.matcher !== null && view.matcher.phase === "failed"
                            onActivated: view.matcher.openConsole()
                        }
                    }
                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 8
                        visible: view.matcher !== null && view.matcher.phase === "loaded"
                                 && view.matcher.tiles.length > 0
                        Text {
                            objectName: "cover-matcher-count"
                            textFormat: Text.PlainText
                            text: view.matcher ? view.matcher.coverCount : ""
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        Flickable {
                            id: grid
                            objectName: "cover-grid"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            clip: true
                            contentWidth: width
                            contentHeight: flow.implicitHeight
                            boundsBehavior: Flickable.StopAtBounds
                            ScrollBar.vertical: ScrollBar {
                                policy: grid.contentHeight > grid.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                            }
                            // A control reached with Tab scrolls into sight.
                            FocusReveal { flickable: grid }

                            Flow {
                                id: flow
                                width: grid.width - 12
                                spacing: 12
                                Repeater {
                                    model: view.matcher ? view.matcher.tiles : []
                                    // A tab stop with the focus ring that Enter or Space
                                    // picks, as the kit's other controls.
                                    delegate: FocusControl {
                                        id: tile
                                        required property var modelData
                                        required property int index
                                        objectName: "cover-" + index
                                        width: 132
                                        height: tileColumn.implicitHeight
                                        onActivated: view.matcher.pick(index)
                                        Column {
                                            id: tileColumn
                                            width: 132
                                            spacing: 4
                                            Rectangle {
                                                width: 132
                                                height: 132
                                                radius: 6
                                                color: "transparent"
                                                border.width: 2
                                                border.color: modelData.selected ? Theme.accent : Theme.border
                                                clip: true
                                                Image {
                                                    anchors.fill: parent
                                                    anchors.margins: 2
                                                    visible: modelData.image.length > 0
                                                    source: modelData.image
                                                    fillMode: Image.PreserveAspectCrop
                                                    asynchronous: true
                                                    sourceSize.width: 256
                                                    sourceSize.height: 256
                                                }
                                                Icon {
                                                    anchors.centerIn: parent
                                                    visible: modelData.image.length === 0
                                                    path: "icons/image.svg"
                                                    size: 22
                                                    color: Theme.textFaint
                                                }
                                            }
                                            Text {
                                                textFormat: Text.PlainText
                                                width: 132
                                                visible: modelData.title.length > 0
                                                text: modelData.title
                                                color: Theme.textBright
                                                font.pixelSize: Theme.fontPx * 0.75
                                                elide: Text.ElideRight
                                            }
                                            Text {
                                                textFormat: Text.PlainText
                                                width: 132
                                                text: modelData.info
                                                color: Theme.textMuted
                                                font.pixelSize: Theme.fontPx * 0.75
                                                elide: Text.ElideRight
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
            objectName: "cover-matcher-footer"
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
                    objectName: "cover-matcher-blocked"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: view.matcher ? view.matcher.blockedReason : ""
                    color: Theme.warningText
                    font.pixelSize: Theme.fontPx * 0.75
                    elide: Text.ElideRight
                }
                DialogIconButton {
                    objectName: "cover-matcher-set"
                    label: view.matcher && view.matcher.setting ? I18n.t("cover-matcher-setting")
                                                                : I18n.t("cover-matcher-set-cover")
                    icon: "icons/check.svg"
                    disabled: !view.matcher || view.matcher.blockedReason.length > 0
                    onActivated: view.matcher.setCover()
                }
                DialogIconButton {
                    objectName: "cover-matcher-cancel"
                    label: I18n.t("settings-common-cancel")
                    icon: "icons/close.svg"
                    disabled: !view.matcher || view.matcher.setting
                    onActivated: view.matcher.cancel()
                }
            }
        }
    }
}
