import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The station directory: the search field and button on top, then one body
// the controller picks (searching, a failure, the results, nothing found,
// nothing yet). A saved station shows its mark where the Add buttons were.
Rectangle {
    id: page
    property var directory: null

    objectName: "directory-page"
    anchors.fill: parent
    color: Theme.bgElevated

    Component.onCompleted: field.takeFocus()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            LineInput {
                id: field
                objectName: "directory-field"
                Layout.fillWidth: true
                placeholder: I18n.t("directory-placeholder")
                onEdited: (text) => page.directory.setText(text)
                onAccepted: {
                    page.directory.setText(text)
                    page.directory.searchText()
                }
            }
            IconButton {
                icon: "icons/search.svg"
                onActivated: {
                    page.directory.setText(field.text)
                    page.directory.searchText()
                }
                Tooltip {
                    text: I18n.t("directory-search")
                    tipId: "directory-search"
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "directory-message"
                textFormat: Text.PlainText
                anchors.fill: parent
                anchors.margins: 12
                visible: page.directory !== null && page.directory.body !== "results"
                         && page.directory.body !== "idle"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                text: page.directory ? page.directory.bodyText : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx
            }

            ListView {
                id: hits
                objectName: "directory-results"
                anchors.fill: parent
                visible: page.directory !== null && page.directory.body === "results"
                clip: true
                spacing: 2
                boundsBehavior: Flickable.StopAtBounds
                model: page.directory ? page.directory.results : null
                delegate: Rectangle {
                    id: hit
                    required property int index
                    required property string name
                    required property string detail
                    required property bool added

                    objectName: "directory-hit-" + index
                    width: hits.width - (bar.policy === ScrollBar.AlwaysOn ? bar.width : 0)
                    height: Math.max(lines.implicitHeight, buttons.implicitHeight) + 10
                    radius: 6
                    color: index % 2 === 0 ? Theme.bgPanel : "transparent"

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 10
                        // The mark takes the buttons' room, so the names line up.
                        Item {
                            Layout.preferredWidth: buttons.implicitWidth
                            Layout.preferredHeight: buttons.implicitHeight
                            Layout.alignment: Qt.AlignVCenter
                            Row {
                                id: buttons
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                visible: !hit.added
                                SmallButton {
                                    objectName: "directory-add-" + hit.index
                                    label: I18n.t("directory-add")
                                    icon: "icons/plus.svg"
                                    onActivated: page.directory.addStation(hit.index, false)
                                }
                                SmallButton {
                                    objectName: "directory-add-play-" + hit.index
                                    label: I18n.t("directory-add-play")
                                    icon: "icons/play.svg"
                                    onActivated: page.directory.addStation(hit.index, true)
                                }
                            }
                            Row {
                                objectName: "directory-added-" + hit.index
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4
                                visible: hit.added
                                Icon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    path: "icons/check.svg"
                                    size: 12
                                    color: Theme.textMuted
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: I18n.t("directory-added")
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.75
                                }
                            }
                        }
                        Column {
                            id: lines
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                            spacing: 2
                            Text {
                                textFormat: Text.PlainText
                                width: parent.width
                                text: hit.name
                                elide: Text.ElideRight
                                color: Theme.text
                                font.pixelSize: Theme.fontPx
                            }
                            Text {
                                textFormat: Text.PlainText
                                width: parent.width
                                text: hit.detail
                                elide: Text.ElideRight
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.85
                            }
                        }
                    }
                }
                ScrollBar.vertical: ScrollBar {
                    id: bar
                    policy: hits.contentHeight > hits.height ? ScrollBar.AlwaysOn
                                                             : ScrollBar.AlwaysOff
                }
            }
        }
    }
}
