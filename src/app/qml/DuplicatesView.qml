import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The duplicate finder's page: the header with Scan, the filter and the keep
// policy, the groups with their copies, and the footer with the Trash button.
Rectangle {
    id: page
    property var finder: null

    objectName: "duplicates-page"
    anchors.fill: parent
    color: Theme.bgElevated

    NowPlayingBackdrop {
        objectName: "dup-backdrop"
        anchors.fill: parent
        art: page.finder ? page.finder.nowPlayingArt : null
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8
            Text {
                textFormat: Text.PlainText
                text: "Duplicates"
                color: Theme.textBright
                font.pixelSize: Theme.fontPx * 1.2
                font.weight: Font.DemiBold
            }
            Item { Layout.fillWidth: true }
            BusyIndicator {
                objectName: "dup-scanning-spinner"
                visible: running
                running: page.finder !== null && page.finder.scanning
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                padding: 0
            }
            Text {
                objectName: "dup-scanning"
                textFormat: Text.PlainText
                visible: page.finder !== null && page.finder.scanning
                text: Kit.rowTexts("duplicates-scanning").label
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx
            }
            SmallButton {
                objectName: "dup-scan"
                label: page.finder && page.finder.scanned ? "Rescan" : "Scan"
                icon: "icons/search.svg"
                disabled: !(page.finder !== null && !page.finder.scanning && !page.finder.trashing)
                onActivated: page.finder.scan()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 8
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 26
                LineInput {
                    objectName: "dup-filter"
                    width: parent.width
                    placeholder: Kit.rowTexts("duplicates-filter-placeholder").label
                    onEdited: (t) => page.finder.setFilter(t)
                }
            }
            // The keep policy: a drop-down whose list checks the current one.
            SelectButton {
                objectName: "dup-policy"
                implicitWidth: 180
                implicitHeight: 26
                label: page.finder ? page.finder.policyLabel : ""
                choices: {
                    // Read again when the texts change (a new language).
                    const current = page.finder ? page.finder.policyLabel : ""
                    const out = []
                    for (let i = 0; i < 3; ++i)
                        out.push({ value: i, label: page.finder ? page.finder.policyName(i) : "" })
                    return out
                }
                value: page.finder ? page.finder.policy : 0
                onChose: (v) => page.finder.setPolicy(v)
            }
        }

        RowLayout {
            visible: page.finder !== null && page.finder.groupCount > 0
            Layout.fillWidth: true
            Layout.margins: 12
            Text {
                objectName: "dup-summary"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: page.finder ? page.finder.summaryText : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx
            }
            SmallButton {
                objectName: "dup-auto-select"
                label: page.finder ? page.finder.selectionButton : ""
                icon: "icons/check.svg"
                disabled: !(page.finder !== null && !page.finder.trashing)
                onActivated: page.finder.toggleSelection()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                visible: text.length > 0
                text: page.finder ? page.finder.emptyText : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx
            }
            ListView {
                id: list
                objectName: "duplicate-rows"
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                clip: true
                visible: count > 0
                model: page.finder ? page.finder.rowModel : null
                // One tab stop: Up and Down go from copy to copy, Space or
                // Enter ticks the one the keys are on, as its click does.
                activeFocusOnTab: true
                keyNavigationEnabled: false
                currentIndex: -1
                KeyContext.context: "FocusedControl"
                function land(step) {
                    const row = page.finder ? page.finder.copyRowFrom(currentIndex, step) : -1
                    if (row < 0) return
                    currentIndex = row
                    positionViewAtIndex(row, ListView.Contain)
                }
                onActiveFocusChanged: if (activeFocus) land(0)
                Keys.onUpPressed: land(-1)
                Keys.onDownPressed: land(1)
                Keys.onPressed: (event) => {
                    if (page.finder && Elements.activates(event.key, event.modifiers)) {
                        land(0)
                        page.finder.toggleRow(currentIndex)
                        event.accepted = true
                    } else {
                        event.accepted = false
                    }
                }
                ScrollBar.vertical: ScrollBar {
                    id: bar
                    objectName: "dup-scroll-bar"
                    policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }
                delegate: Item {
                    id: line
                    required property int index
                    required property var model
                    readonly property var modelData: model
                    objectName: "dup-row-" + index
                    // The bar is drawn over the list: the rows end where it starts.
                    width: ListView.view.width - (bar.policy === ScrollBar.AlwaysOn ? bar.width : 0)
                    height: 42 * Theme.textScale
                    FocusRing {
                        objectName: "dup-focus-" + line.index
                        // Inside the row, so the list's clip keeps it whole.
                        anchors.margins: 2
                        focused: list.activeFocus && line.ListView.isCurrentItem
                    }
                    Rectangle {
                        visible: modelData.header === true && index > 0
                        width: parent.width
                        height: 1
                        color: Theme.border
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: modelData.header ? 4 : 24
                        anchors.rightMargin: 4
                        spacing: 8
                        CheckBoxMark {
                            objectName: "dup-check-" + line.index
                            visible: !modelData.header
                            ticked: modelData.checked === true
                            TapHandler {
                                onTapped: {
                                    // The keys go on from the copy clicked.
                                    list.currentIndex = line.index
                                    list.forceActiveFocus(Qt.MouseFocusReason)
                                    FocusVisible.hide()
                                    page.finder.toggleCopy(modelData.group, modelData.copy)
                                }
                            }
                        }
                        Rectangle {
                            visible: !modelData.header
                            width: 32
                            height: 32
                            radius: 4
                            color: Theme.bgControl
                            ThumbView {
                                id: cover
                                objectName: "dup-cover-" + index
                                anchors.fill: parent
                                radius: parent.radius
                                Binding on image {
                                    when: modelData.thumb !== undefined
                                    value: modelData.thumb
                                }
                            }
                            Icon {
                                objectName: "dup-cover-icon-" + index
                                anchors.centerIn: parent
                                visible: cover.empty
                                path: "icons/music.svg"
                                size: 14
                                color: Theme.textFaint
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1
                            Text {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: modelData.header ? modelData.title : modelData.name
                                color: Theme.text
                                font.pixelSize: Theme.fontPx
                                elide: Text.ElideRight
                            }
                            Text {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: modelData.header ? modelData.sub : modelData.folder
                                color: Theme.textFaint
                                font.pixelSize: Theme.fontPx * 0.75
                                elide: Text.ElideMiddle
                            }
                        }
                        Text {
                            objectName: "dup-albums-" + line.index
                            textFormat: Text.PlainText
                            // Only a header row carries the fact; any other row (or none) reads as no line.
                            visible: text.length > 0
                            text: modelData.header === true && modelData.differentAlbums ? modelData.differentAlbums : ""
                            color: Theme.textFaint
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        Text {
                            objectName: "dup-detail-" + line.index
                            textFormat: Text.PlainText
                            Layout.preferredWidth: modelData.header ? implicitWidth : 110
                            horizontalAlignment: Text.AlignRight
                            text: modelData.header ? modelData.copyCount : modelData.detail
                            color: Theme.textFaint
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                visible: page.finder !== null && page.finder.trashing
            }
        }

        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Theme.border
        }
        RowLayout {
            objectName: "dup-footer"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 8
            Text {
                textFormat: Text.PlainText
                visible: text.length > 0
                text: page.finder ? page.finder.selectedText : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx
            }
            Text {
                textFormat: Text.PlainText
                visible: page.finder !== null && !page.finder.trashing && text.length > 0
                text: page.finder ? page.finder.resultNotice : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx
            }
            Text {
                objectName: "dup-amber"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: page.finder ? page.finder.amberLine : ""
                color: Theme.warningText
                font.pixelSize: Theme.fontPx
                elide: Text.ElideRight
            }
            SmallButton {
                objectName: "dup-trash"
                label: page.finder ? page.finder.trashLabel : ""
                icon: "icons/trash-2.svg"
                disabled: !(page.finder !== null && page.finder.selectedCount > 0 && !page.finder.scanning
                            && !page.finder.trashing)
                onActivated: page.finder.trash()
            }
        }
    }
}
