import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The welcome window's page: the header, the first stage's settings row,
// the scrolling stage body (the tour, or the shelf of workspaces) and the
// footer with a dot per stage and the buttons. Left and Right step through
// the stages. Every text and rule comes from the controller.
Rectangle {
    id: page
    property var welcome: null
    readonly property bool firstStage: welcome !== null && welcome.stage === 0
    readonly property bool lastStage: welcome !== null && welcome.stage === 1

    objectName: "welcome-window"
    anchors.fill: parent
    color: Theme.bgElevated
    focus: true
    Keys.onPressed: (event) => {
        if (page.welcome && page.welcome.key(event.key, event.modifiers)) event.accepted = true
    }
    Component.onCompleted: {
        forceActiveFocus()
        keepToastsClear()
    }
    // The window's toasts (what came of Add Folder) stand above the footer
    // and its buttons: its height, the gap and line over it, the margin
    // under it, less the toasts' own margin, and 8 px of air.
    readonly property real toastClearance: footer.height + 16 + 1 + 24 - 12 + 8
    function keepToastsClear() {
        const w = page.Window.window
        if (w && "toastClearance" in w) w.toastClearance = page.toastClearance
    }
    onToastClearanceChanged: keepToastsClear()
    Window.onWindowChanged: keepToastsClear()

    Connections {
        target: page.welcome
        function onStageShown() { stageBody.contentY = 0; stageBody.contentX = 0 }
    }

    NowPlayingBackdrop {
        objectName: "welcome-backdrop"
        anchors.fill: parent
        art: page.welcome ? page.welcome.nowPlayingArt : null
    }

    component Card: Rectangle {
        id: card
        property string icon
        property string title
        default property alias body: lines.data
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        implicitHeight: cardColumn.implicitHeight + 24
        radius: 6
        color: Theme.bgPanel
        border.width: 1
        border.color: Theme.border
        ColumnLayout {
            id: cardColumn
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8
            Row {
                spacing: 8
                Icon { path: card.icon; color: Theme.text; size: Theme.fontPx; anchors.verticalCenter: parent.verticalCenter }
                Text { textFormat: Text.PlainText; text: card.title; color: Theme.textBright; font.pixelSize: Theme.fontPx * 0.875 }
            }
            ColumnLayout {
                id: lines
                Layout.fillWidth: true
                spacing: 8
            }
        }
    }
    component Note: Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.8125
        wrapMode: Text.Wrap
    }
    component Hint: HintLine {
        Layout.fillWidth: true
        fontPx: Theme.fontPx * 0.8125
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        // The header. Its lines wrap to the window: a long lead would
        // otherwise widen the whole column past the window's edge.
        Row {
            id: header
            Layout.fillWidth: true
            spacing: 14
            Icon {
                id: appIcon
                objectName: "welcome-app-icon"
                visible: page.firstStage
                path: "app/zyv-music.svg"
                size: 44
                color: Theme.textBright
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: header.width - (appIcon.visible ? appIcon.width + header.spacing : 0)
                spacing: 4
                Text {
                    objectName: "welcome-stage-title"
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: page.welcome ? page.welcome.stageTitle : ""
                    color: Theme.textBright
                    font.pixelSize: Theme.fontPx * 1.125
                }
                Text {
                    objectName: "welcome-stage-lead"
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: page.welcome ? page.welcome.stageLead : ""
                    color: Theme.text
                    font.pixelSize: Theme.fontPx * 0.875
                }
            }
        }

        // The settings row, first stage only.
        Row {
            objectName: "welcome-settings-row"
            visible: page.firstStage
            spacing: 16
            FocusControl {
                id: checkUpdates
                objectName: "welcome-check-updates"
                width: checkRow.implicitWidth
                height: 28
                onActivated: page.welcome.toggleCheckUpdates()
                Row {
                    id: checkRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    CheckBoxMark {
                        objectName: "welcome-check-updates-mark"
                        ticked: page.welcome !== null && page.welcome.checkUpdates
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: Kit.rowTexts("settings-application-check-updates").label
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.875
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            SearchPicker {
                id: language
                pickerId: "welcome-language"
                width: 220
                height: 28
                label: page.welcome ? page.welcome.languageLabel : ""
                placeholder: Kit.rowTexts("settings-language-search").label
                emptyText: Kit.rowTexts("picker-no-matches").label
                current: page.welcome ? page.welcome.languageCurrent : undefined
                items: page.welcome ? page.welcome.languageItems : []
                onChose: (v) => {
                    close()
                    page.welcome.chooseLanguage(v)
                }
            }
        }

        // The stage body.
        Flickable {
            id: stageBody
            objectName: "welcome-stage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: (page.firstStage ? tour.implicitHeight : shelf.implicitHeight)
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: stageBody.contentHeight > stageBody.height
                                                     ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

            // A control reached with Tab scrolls into sight.
            FocusReveal { flickable: stageBody }

            // The tour.
            ColumnLayout {
                id: tour
                objectName: "welcome-tour"
                visible: page.firstStage
                width: stageBody.width - 14
                spacing: 20
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Note {
                        objectName: "welcome-tour-intro"
                        text: Kit.rowTexts("welcome-tour-intro").label
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.875
                    }
                    Hint {
                        objectName: "welcome-step-hint"
                        color: Theme.textFaint
                        segments: page.welcome ? page.welcome.hints.step : []
                    }
                }
                ColumnLayout {
                    objectName: "welcome-menu-offer"
                    visible: page.welcome !== null && page.welcome.menuOffer
                    Layout.fillWidth: true
                    spacing: 8
                    Callout {
                        objectName: "welcome-menu-callout"
                        Layout.fillWidth: true
                        readonly property bool failed: page.welcome !== null && page.welcome.menuError.length > 0
                        tone: failed ? 3 : 0
                        title: Kit.rowTexts(failed ? "welcome-menu-failed" : "welcome-menu-title").label
                        lines: [failed ? page.welcome.menuError : Kit.rowTexts("welcome-menu-note").label]
                    }
                    Row {
                        spacing: 8
                        SmallButton {
                            objectName: "welcome-menu-add"
                            label: Kit.rowTexts("welcome-menu-add").label
                            icon: "icons/plus.svg"
                            onActivated: page.welcome.addToMenu()
                        }
                        SmallButton {
                            objectName: "welcome-menu-not-now"
                            label: Kit.rowTexts("welcome-menu-not-now").label
                            icon: "icons/close.svg"
                            onActivated: page.welcome.notNow()
                        }
                    }
                }
                RowLayout {
                    objectName: "welcome-cards-first"
                    Layout.fillWidth: true
                    spacing: 12
                    Card {
                        objectName: "welcome-card-music"
                        icon: "icons/music.svg"
                        title: Kit.rowTexts("welcome-card-music-title").label
                        SmallButton {
                            objectName: "welcome-add-folder"
                            label: Kit.rowTexts("welcome-add-folder").label
                            icon: "icons/folder-plus.svg"
                            onActivated: page.welcome.addFolder()
                        }
                        Note { text: Kit.rowTexts("welcome-music-note").label }
                    }
                    Card {
                        objectName: "welcome-card-playback"
                        icon: "icons/play.svg"
                        title: Kit.rowTexts("welcome-card-playback-title").label
                        Hint { objectName: "welcome-hint-quick-play"; segments: page.welcome ? page.welcome.hints.quickPlay : [] }
                        Hint { objectName: "welcome-hint-playback"; segments: page.welcome ? page.welcome.hints.playback : [] }
                    }
                    Card {
                        objectName: "welcome-card-settings"
                        icon: "icons/settings-2.svg"
                        title: Kit.rowTexts("welcome-card-settings-title").label
                        Hint { segments: page.welcome ? page.welcome.hints.settings : [] }
                        Note { text: Kit.rowTexts("welcome-layout-note").label }
                    }
                }
                RowLayout {
                    objectName: "welcome-cards-second"
                    Layout.fillWidth: true
                    spacing: 12
                    Card {
                        objectName: "welcome-card-panels"
                        icon: "icons/layout-dashboard.svg"
                        title: Kit.rowTexts("welcome-card-panels-title").label
                        Note { text: Kit.rowTexts("welcome-panels-note").label }
                        Note { text: Kit.rowTexts("welcome-design-mode-note").label }
                    }
                    Card {
                        objectName: "welcome-card-rearranging"
                        icon: "icons/move-horizontal.svg"
                        title: Kit.rowTexts("welcome-card-rearranging-title").label
                        Hint { segments: page.welcome ? page.welcome.hints.rearrange : [] }
                        Note { text: Kit.rowTexts("welcome-drop-note").label }
                    }
                    Card {
                        objectName: "welcome-card-menubar"
                        icon: "icons/keyboard.svg"
                        title: Kit.rowTexts("welcome-card-menubar-title").label
                        Hint { segments: page.welcome ? page.welcome.hints.menubar : [] }
                    }
                }
            }

            // The shelf.
            Item {
                id: shelf
                objectName: "welcome-shelf"
                visible: page.lastStage
                width: stageBody.width - 14
                implicitHeight: shelfColumn.implicitHeight
                // Measures the shelf's room; the controller lays out for it.
                Item {
                    objectName: "welcome-shelf-measure"
                    width: parent.width
                    height: 0
                    onWidthChanged: if (page.welcome && width > 0) page.welcome.measureShelf(width)
                    Component.onCompleted: if (page.welcome && width > 0) page.welcome.measureShelf(width)
                }
                Column {
                    id: shelfColumn
                    width: parent.width
                    spacing: 12
                    Flow {
                        objectName: "welcome-shelf-block"
                        width: page.welcome ? page.welcome.blockWidth : 0
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        Repeater {
                            model: page.welcome ? page.welcome.tiles : []
                            delegate: Rectangle {
                                id: tile
                                required property var modelData
                                required property int index
                                readonly property bool hovered: page.welcome !== null && page.welcome.hoveredTile === index
                                readonly property string url: Theme.light ? modelData.lightUrl : modelData.darkUrl
                                readonly property string greyUrl: Theme.light ? modelData.lightGreyUrl : modelData.darkGreyUrl
                                readonly property var fit: page.welcome
                                    ? page.welcome.previewFit(Theme.light ? modelData.lightRatio : modelData.darkRatio)
                                    : ({box: 0, height: 0, pans: false, excess: 0, period: 4})
                                property real phase: 0
                                objectName: "welcome-tile-" + index
                                width: page.welcome ? page.welcome.tileWidth : 0
                                height: preview.height + texts.implicitHeight + 16
                                radius: 6
                                color: Theme.bgControl
                                clip: true

                                NumberAnimation on phase {
                                    id: pan
                                    objectName: "pan"
                                    from: 0
                                    to: 1
                                    loops: Animation.Infinite
                                    duration: Math.round(tile.fit.period * 1000)
                                    running: tile.hovered && tile.fit.pans && tile.url.length > 0
                                    onRunningChanged: if (!running) tile.phase = 0
                                }

                                Item {
                                    id: preview
                                    objectName: "welcome-tile-preview"
                                    width: parent.width
                                    height: tile.fit.box
                                    clip: true
                                    opacity: tile.hovered ? 0.85 : 1
                                    Icon {
                                        objectName: "welcome-tile-placeholder"
                                        visible: tile.url.length === 0
                                        anchors.centerIn: parent
                                        path: "icons/app-window.svg"
                                        size: 20
                                        color: Theme.textFaint
                                    }
                                    Image {
                                        objectName: "welcome-tile-picture"
                                        visible: tile.url.length > 0
                                        width: parent.width
                                        height: tile.fit.pans ? tile.fit.height : parent.height
                                        y: tile.fit.pans && tile.hovered
                                           ? -page.welcome.panOffset(tile.fit.excess, tile.phase) : 0
                                        fillMode: tile.fit.pans ? Image.Stretch : Image.PreserveAspectCrop
                                        source: tile.hovered ? tile.url : tile.greyUrl
                                        asynchronous: true
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        hoverEnabled: page.lastStage
                                        cursorShape: Qt.PointingHandCursor
                                        onEntered: page.welcome.hoverTile(tile.index, true)
                                        onExited: page.welcome.hoverTile(tile.index, false)
                                        onClicked: page.welcome.applyTile(tile.index)
                                    }
                                }
                                Column {
                                    id: texts
                                    x: 10
                                    y: preview.height + 8
                                    width: parent.width - 20
                                    spacing: 2
                                    Text {
                                        objectName: "welcome-tile-name"
                                        textFormat: Text.PlainText
                                        width: parent.width
                                        text: tile.modelData.name
                                        color: Theme.text
                                        font.pixelSize: Theme.fontPx * 0.875
                                        elide: Text.ElideRight
                                    }
                                    Text {
                                        objectName: "welcome-tile-by"
                                        textFormat: Text.PlainText
                                        visible: tile.modelData.by.length > 0
                                        text: tile.modelData.by
                                        color: Theme.textFaint
                                        font.pixelSize: Theme.fontPx * 0.75
                                    }
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "welcome-shelf-caption"
                        textFormat: Text.PlainText
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Kit.rowTexts("welcome-shelf-caption").label
                        color: Theme.textFaint
                        font.pixelSize: Theme.fontPx * 0.75
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        // The footer.
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.border }
        RowLayout {
            id: footer
            objectName: "welcome-footer"
            Layout.fillWidth: true
            spacing: 8
            Row {
                objectName: "welcome-pills"
                spacing: 8
                Repeater {
                    model: 2
                    delegate: Rectangle {
                        required property int index
                        objectName: "welcome-pill-" + index
                        width: 8
                        height: 8
                        radius: 4
                        readonly property bool current: page.welcome !== null && page.welcome.stage === index
                        color: current ? Theme.accent
                             : pillArea.containsMouse ? Theme.bgControlHover : Theme.bgControl
                        // The control ground lies close to the window's in the
                        // light theme: the dim ink, 3 to 1 on every look's
                        // surfaces, rings the stages not shown.
                        border.width: current ? 0 : 1
                        border.color: Theme.textDim
                        MouseArea {
                            id: pillArea
                            anchors.fill: parent
                            anchors.margins: -4
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: page.welcome.setStage(parent.index)
                        }
                    }
                }
            }
            Item { Layout.fillWidth: true }
            SmallButton {
                objectName: "welcome-close"
                visible: page.firstStage
                label: Kit.rowTexts("welcome-close").label
                icon: "icons/close.svg"
                onActivated: page.welcome.close()
            }
            SmallButton {
                objectName: "welcome-back"
                disabled: page.firstStage
                label: Kit.rowTexts("welcome-back").label
                icon: "icons/chevron-left.svg"
                onActivated: page.welcome.back()
            }
            SmallButton {
                objectName: page.lastStage ? "welcome-done" : "welcome-next"
                label: Kit.rowTexts(page.lastStage ? "welcome-done" : "welcome-next").label
                icon: page.lastStage ? "icons/check.svg" : "icons/chevron-right.svg"
                onActivated: page.lastStage ? page.welcome.close() : page.welcome.next()
            }
        }
    }
}
