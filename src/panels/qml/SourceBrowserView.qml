import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The source browser: the picker while no source is chosen; else the top
// bar (mark, search, library switch), the crumbs, the view chips, the
// node's toolbar with the field chips, the messages, what plays, and the
// page's rows. A veil lies over the rows while a page is being opened.
Rectangle {
    id: view
    property var panel

    objectName: "source-browser-view"
    color: Theme.bgRoot
    focus: true
    activeFocusOnTab: true

    Keys.onPressed: (event) => {
        const names = {[Qt.Key_Up]: "up", [Qt.Key_Down]: "down", [Qt.Key_Return]: "enter",
                       [Qt.Key_Enter]: "enter", [Qt.Key_Escape]: "escape", [Qt.Key_A]: "a"}
        const m = event.modifiers
        event.accepted = view.panel.keyDown(names[event.key] || "", (m & Qt.ShiftModifier) !== 0,
                                            (m & (Qt.ControlModifier | Qt.MetaModifier)) !== 0)
    }

    Connections {
        target: view.panel
        function onScrollTo(row) { list.positionViewAtIndex(row, ListView.Contain) }
    }

    ColumnLayout {
        objectName: "source-picker"
        visible: !view.panel.hasSource
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        Item { Layout.fillHeight: true }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: I18n.t("source-browser-pick")
            color: Theme.text
            font.pixelSize: Theme.fontPx * 1.125
        }
        Text {
            objectName: "source-picker-none"
            Layout.alignment: Qt.AlignHCenter
            visible: view.panel.sources.length === 0
            text: I18n.t("source-browser-no-sources")
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.875
        }
        Repeater {
            model: view.panel.hasSource ? [] : view.panel.sources
            delegate: SmallButton {
                required property var modelData
                required property int index
                objectName: "source-pick" + index
                Layout.alignment: Qt.AlignHCenter
                icon: "icons/globe.svg"
                label: modelData.label
                onActivated: view.panel.chooseSource(modelData.key)
            }
        }
        Item { Layout.fillHeight: true }
    }

    ColumnLayout {
        visible: view.panel.hasSource
        anchors.fill: parent
        spacing: 0

        // Top bar.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: top.implicitHeight + 8
            color: "transparent"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            RowLayout {
                id: top
                anchors.fill: parent
                anchors.leftMargin: 8; anchors.rightMargin: 8
                anchors.topMargin: 4; anchors.bottomMargin: 4
                spacing: 8
                Item {
                    objectName: "source-mark"
                    implicitWidth: view.panel.sourceIcon.length > 0 ? 18 : Math.min(200, markText.implicitWidth)
                    implicitHeight: 18
                    Icon {
                        visible: view.panel.sourceIcon.length > 0
                        anchors.centerIn: parent
                        path: view.panel.sourceIcon; size: 18
                        color: Theme.textBright
                    }
                    Text {
                        id: markText
                        visible: view.panel.sourceIcon.length === 0
                        anchors.fill: parent
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: view.panel.sourceLabel
                        color: Theme.textBright
                        font.pixelSize: Theme.fontPx * 0.875
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: view.panel.openRoot()
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 24
                    radius: 6
                    color: Theme.bgInput
                    border.width: 1
                    border.color: search.activeFocus ? Theme.accent : Theme.border
                    KeyContext.context: "SearchInput"
                    Icon {
                        id: glass
                        anchors.verticalCenter: parent.verticalCenter
                        x: 7
                        path: "icons/search.svg"; size: 13
                        color: Theme.textMuted
                    }
                    TextInput {
                        id: search
                        objectName: "source-search"
                        anchors.fill: parent
                        anchors.leftMargin: glass.x + glass.width + 5
                        anchors.rightMargin: 8
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        color: Theme.text
                        selectionColor: Theme.accent
                        selectByMouse: true
                        font.pixelSize: Theme.fontPx * 0.8125
                        onAccepted: view.panel.searchEntered(text)
                        onTextEdited: view.panel.searchChanged(text)
                        Keys.onEscapePressed: view.forceActiveFocus()
                        Text {
                            anchors.fill: parent
                            verticalAlignment: Text.AlignVCenter
                            visible: search.text.length === 0
                            text: I18n.t("source-browser-search")
                            color: Theme.textFaint
                            font: search.font
                        }
                    }
                }
                SmallButton {
                    objectName: "source-library"
                    icon: "icons/list-music.svg"
                    label: I18n.t("source-browser-library")
                    textColor: view.panel.libraryView ? Theme.accent : Theme.text
                    onActivated: view.panel.toggleLibrary()
                }
            }
        }

        // Crumbs.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: crumbRow.implicitHeight + 8
            color: "transparent"
            clip: true
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            Row {
                id: crumbRow
                x: 8; y: 4
                spacing: 4
                Repeater {
                    model: view.panel.crumbs
                    delegate: Row {
                        required property var modelData
                        required property int index
                        spacing: 4
                        Icon {
                            visible: index > 0
                            anchors.verticalCenter: parent.verticalCenter
                            path: "icons/chevron-right.svg"; size: 12
                            color: Theme.textFaint
                        }
                        Text {
                            objectName: "source-crumb" + index
                            text: modelData.label
                            color: index === view.panel.crumbs.length - 1 ? Theme.text : Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: view.panel.crumbClicked(modelData.position)
                            }
                        }
                    }
                }
            }
        }

        // Views.
        Rectangle {
            Layout.fillWidth: true
            visible: view.panel.views.length > 0
            implicitHeight: visible ? viewFlow.implicitHeight + 8 : 0
            color: "transparent"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            Flow {
                id: viewFlow
                x: 8; y: 4; width: parent.width - 16
                spacing: 4
                Repeater {
                    model: view.panel.views
                    delegate: SmallButton {
                        required property var modelData
                        required property int index
                        objectName: "source-view" + index
                        label: modelData.label
                        textColor: modelData.chosen ? Theme.accent : Theme.text
                        onActivated: view.panel.viewChosen(modelData.id)
                    }
                }
            }
        }

        // Toolbar: the node's actions, the sort note, the field chips.
        Rectangle {
            Layout.fillWidth: true
            visible: view.panel.nodeActions || view.panel.fields.length > 0
            implicitHeight: visible ? tools.implicitHeight + 8 : 0
            color: "transparent"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            RowLayout {
                id: tools
                anchors.fill: parent
                anchors.leftMargin: 8; anchors.rightMargin: 8
                anchors.topMargin: 4; anchors.bottomMargin: 4
                spacing: 8
                Row {
                    visible: view.panel.nodeActions
                    spacing: 4
                    opacity: view.panel.nodeBusy ? 0.5 : 1
                    SmallButton {
                        objectName: "source-play-page"
                        icon: "icons/play.svg"; label: I18n.t("source-browser-play")
                        onActivated: view.panel.playPage(0)
                    }
                    SmallButton {
                        objectName: "source-next-page"
                        icon: "icons/skip-forward.svg"; label: I18n.t("panel-play-next")
                        onActivated: view.panel.playPage(1)
                    }
                    SmallButton {
                        objectName: "source-queue-page"
                        icon: "icons/list-music.svg"; label: I18n.t("panel-add-to-queue")
                        onActivated: view.panel.playPage(2)
                    }
                    SmallButton {
                        objectName: "source-keep-page"
                        visible: view.panel.keepLabel.length > 0
                        opacity: view.panel.keepBusy ? 0.5 : 1
                        icon: view.panel.keepLabel === I18n.t("source-browser-add-to-library")
                              ? "icons/plus.svg" : "icons/minus.svg"
                        label: view.panel.keepLabel
                        onActivated: view.panel.keepNode()
                    }
                }
                Text {
                    objectName: "source-sorted-note"
                    Layout.fillWidth: true
                    text: view.panel.sortedNote
                    color: Theme.textFaint
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Repeater {
                    model: view.panel.fields
                    delegate: SmallButton {
                        required property var modelData
                        required property int index
                        objectName: "source-field" + index
                        label: modelData.label
                        textColor: modelData.chosen ? Theme.accent : Theme.text
                        onActivated: view.panel.sortBy(modelData.chosen ? "" : modelData.id)
                    }
                }
            }
        }

        // Messages.
        Repeater {
            model: [
                {name: "problem", title: view.panel.problem, detail: "", plugins: true},
                {name: "failed", title: view.panel.loadError.length > 0
                     ? I18n.t("source-browser-failed", {source: view.panel.sourceLabel}) : "",
                 detail: view.panel.loadError, plugins: false},
                {name: "error", title: view.panel.errorTitle, detail: view.panel.errorDetail, plugins: false},
                {name: "notice", title: view.panel.notice, detail: "", plugins: view.panel.noticeSetup}
            ]
            delegate: Rectangle {
                required property var modelData
                objectName: "source-message-" + modelData.name
                visible: modelData.title.length > 0
                Layout.fillWidth: true
                implicitHeight: visible ? message.implicitHeight + 12 : 0
                color: "transparent"
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
                ColumnLayout {
                    id: message
                    anchors.fill: parent
                    anchors.margins: 6; anchors.leftMargin: 8; anchors.rightMargin: 8
                    spacing: 4
                    Text {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: modelData.title
                        color: modelData.name === "error" || modelData.name === "failed" ? Theme.fixedRed : Theme.text
                        font.pixelSize: Theme.fontPx * 0.8125
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: modelData.detail.length > 0
                        wrapMode: Text.WordWrap
                        text: modelData.detail
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    Row {
                        spacing: 4
                        visible: modelData.plugins || (modelData.name === "notice" && view.panel.noticeLink.length > 0)
                        SmallButton {
                            visible: modelData.plugins
                            icon: "icons/plug.svg"; label: I18n.t("source-browser-open-plugins")
                            onActivated: view.panel.openPlugins()
                        }
                        SmallButton {
                            visible: modelData.name === "notice" && view.panel.noticeLink.length > 0
                            icon: "icons/external-link.svg"; label: view.panel.noticeLink
                            onActivated: view.panel.openNoticeLink()
                        }
                    }
                }
            }
        }

        // What plays now.
        Rectangle {
            objectName: "source-now-playing"
            Layout.fillWidth: true
            visible: view.panel.nowPlaying.length > 0
            implicitHeight: visible ? 40 : 0
            color: "transparent"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8; anchors.rightMargin: 8
                spacing: 8
                Text {
                    text: I18n.t("source-browser-now-playing")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                    font.weight: Font.DemiBold
                }
                Text {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: view.panel.nowPlaying
                    color: Theme.accent
                    font.pixelSize: Theme.fontPx * 0.875
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "source-empty"
                visible: view.panel.empty && !view.panel.loading
                anchors.centerIn: parent
                text: I18n.t("source-browser-empty")
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.875
            }

            ListView {
                id: list
                objectName: "source-rows"
                anchors.fill: parent
                clip: true
                model: view.panel.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                // Near the end the next rows are asked for.
                onContentYChanged: if (contentHeight > 0 && contentY + height > contentHeight - 400) view.panel.nearEnd()
                delegate: Rectangle {
                    id: line
                    required property int index
                    required property string kind
                    required property string title
                    required property var subtitle
                    required property var icon
                    required property bool selected
                    required property var playing
                    required property var busy
                    required property var saved
                    required property var kept
                    required property var collection
                    required property var cells
                    required property var duration
                    required property var number
                    objectName: (line.kind === "section" ? "source-section" : "source-row") + index
                    width: ListView.view.width
                    height: 40
                    color: line.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.149)
                         : hover.hovered && line.kind !== "section" ? Theme.bgControlHover : "transparent"
                    HoverHandler { id: hover }

                    Text {
                        visible: line.kind === "section"
                        anchors.left: parent.left; anchors.leftMargin: 8
                        anchors.bottom: parent.bottom; anchors.bottomMargin: 4
                        text: line.title
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                        font.weight: Font.DemiBold
                    }

                    RowLayout {
                        visible: line.kind !== "section"
                        anchors.fill: parent
                        anchors.leftMargin: 8; anchors.rightMargin: 8
                        spacing: 8
                        Text {
                            visible: line.number !== undefined && line.kind === "track"
                            Layout.preferredWidth: 20
                            horizontalAlignment: Text.AlignRight
                            text: line.number !== undefined ? line.number : ""
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        Rectangle {
                            Layout.preferredWidth: 32; Layout.preferredHeight: 32
                            radius: 6
                            color: Theme.bgControl
                            Icon {
                                anchors.centerIn: parent
                                path: line.icon || "icons/music.svg"; size: 16
                                color: line.playing === true ? Theme.accent : Theme.textFaint
                            }
                        }
                        BusyIndicator {
                            visible: line.busy === true
                            running: visible && view.visible
                            Layout.preferredWidth: 16; Layout.preferredHeight: 16
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1
                            Text {
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                text: line.title
                                color: line.playing === true ? Theme.accent : Theme.text
                                font.pixelSize: Theme.fontPx * 0.875
                            }
                            Text {
                                Layout.fillWidth: true
                                visible: text.length > 0
                                elide: Text.ElideRight
                                text: line.subtitle || ""
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                        }
                        Rectangle {
                            objectName: line.kind === "track" ? "source-track-check" + line.index : "source-keep" + line.index
                            visible: line.kind === "track" || line.collection === true
                            Layout.preferredWidth: 24; Layout.preferredHeight: 24
                            radius: 6
                            readonly property bool marked: line.kind === "track" ? (line.saved || "").length > 0 : line.kept === true
                            color: markArea.containsMouse && line.saved !== "kept" ? Theme.bgControlHover : "transparent"
                            opacity: marked || hover.hovered ? 1 : 0
                            Icon {
                                anchors.centerIn: parent
                                path: "icons/check.svg"; size: 14
                                color: parent.marked ? Theme.accent : Theme.textMuted
                            }
                            Tooltip {
                                text: line.kind === "track"
                                      ? I18n.t(line.saved === "saved" ? "source-browser-track-saved"
                                               : line.saved === "kept" ? "source-browser-track-kept"
                                               : "source-browser-track-save")
                                      : I18n.t(line.kept === true ? "source-browser-synced" : "source-browser-sync")
                            }
                            MouseArea {
                                id: markArea
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: line.kind === "track" ? view.panel.saveMark(line.index)
                                                                 : view.panel.keepRow(line.index)
                            }
                        }
                        Icon {
                            visible: line.kind === "node"
                            path: "icons/chevron-right.svg"; size: 16
                            color: Theme.textFaint
                        }
                        Text {
                            visible: line.kind === "track" && (line.duration || "").length > 0
                            text: line.duration || ""
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        Repeater {
                            model: line.cells
                            delegate: Text {
                                required property var modelData
                                Layout.preferredWidth: 64
                                horizontalAlignment: Text.AlignRight
                                elide: Text.ElideRight
                                text: modelData
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        z: -1
                        enabled: line.kind !== "section"
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onPressed: (mouse) => {
                            view.forceActiveFocus()
                            if (mouse.button === Qt.RightButton) {
                                const at = mapToItem(view, mouse.x, mouse.y)
                                menu.model = view.panel.rowMenu(line.index)
                                menu.x = at.x; menu.y = at.y
                                menu.open()
                                return
                            }
                            view.panel.pressRow(line.index, (mouse.modifiers & Qt.ShiftModifier) !== 0,
                                                (mouse.modifiers & Qt.ControlModifier) !== 0, 1)
                        }
                        onDoubleClicked: (mouse) => {
                            if (mouse.button === Qt.LeftButton) view.panel.pressRow(line.index, false, false, 2)
                        }
                    }
                }
            }

            Rectangle {
                objectName: "source-veil"
                visible: view.panel.loading && view.visible
                anchors.fill: parent
                color: Theme.bgRoot
                opacity: 0.5
            }
            BusyIndicator {
                objectName: "source-more"
                visible: view.panel.loadingMore && view.visible
                running: visible
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 20; height: 20
            }
        }
    }

    PopupMenu { id: menu; objectName: "source-menu" }
}
