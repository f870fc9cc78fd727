import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Panels

// The biography panel: a centred note or loading line, or the artist's
// sheet: the header pictures cross-fading with the name over their foot,
// origin and years, counts, tag chips, the text with its links, top tracks
// and similar artists. Everything shown comes from the panel; clicks go back
// to it. The rotation ticks only while the panel shows.
Rectangle {
    id: view
    property var panel
    objectName: "biography-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    readonly property string face: panel ? panel.face : ""
    readonly property real smallPx: Theme.fontPx * 0.75
    readonly property real headingPx: Theme.fontPx * 1.125

    Connections {
        target: view.panel
        // A newly shown artist starts at the top of the sheet.
        function onScrollSerialChanged() { sheet.contentY = 0 }
        function onDrawn() { if (view.chipKeys) Qt.callLater(view.refocusChips) }
    }

    // A chip that walks to another artist goes with the sheet it was on:
    // the keys it had pass to the artist shown now, the chosen chip of the
    // credits or the trail (else the sheet's first stop), so that Tab goes
    // on from there.
    property bool chipKeys: false
    function refocusChips() {
        view.chipKeys = false
        const held = view.Window.activeFocusItem
        if (held && held.visible && held.activeFocusOnTab) return
        for (let i = 0; i < chips.children.length; ++i) {
            const child = chips.children[i]
            const pill = child.active !== undefined ? child
                       : child.children.length > 1 ? child.children[1] : null
            if (pill && pill.visible && pill.active === true) {
                pill.takeKeys()
                return
            }
        }
        // No chips (back at the start of the trail): the sheet's first stop.
        const first = sheet.nextItemInFocusChain(true)
        let inside = first
        while (inside && inside !== sheet) inside = inside.parent
        if (inside) first.forceActiveFocus(Qt.TabFocusReason)
    }

    // The right-click menu: the panel's own, with Play From of a pressed
    // missed top track first.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => view.openMenu(mouse.x, mouse.y)
    }
    function openMenu(x, y) {
        menu.model = view.panel.contextMenu()
        menu.x = x; menu.y = y
        menu.open()
    }
    PopupMenu { id: menu; objectName: "biography-menu" }

    Item {
        id: backdrop
        objectName: "biography-background"
        anchors.fill: parent
        visible: backgroundImage.source != ""
        Image {
            id: backgroundImage
            anchors.fill: parent
            source: view.panel ? view.panel.backgroundUrl : ""
            fillMode: Image.PreserveAspectCrop
            opacity: view.panel ? view.panel.backgroundOpacity : 0
            clip: true
        }
        Rectangle {
            anchors.fill: parent
            // Colours through the view: a gradient stop is no item, and its
            // own Theme never sees the panel's scope (its colour overrides).
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.rgba(view.Theme.bgMenu.r, view.Theme.bgMenu.g, view.Theme.bgMenu.b,
                                   Math.round(view.Theme.bgMenu.a * 166) / 255)
                }
                GradientStop { position: 1; color: view.Theme.bgMenu }
            }
        }
    }

    // Credits above everything when the tag names more than one artist, and
    // the artists walked to from similar chips.
    Flow {
        id: chips
        objectName: "biography-chips"
        visible: !!view.panel && view.face !== "" && view.panel.credits.length + view.panel.trail.length > 0
        x: 8
        y: 8
        width: parent.width - 16
        height: visible ? implicitHeight : 0
        spacing: 4
        Repeater {
            model: view.panel ? view.panel.credits : []
            delegate: Pill {
                required property var modelData
                required property int index
                objectName: "biography-credit-" + index
                text: modelData.name
                active: modelData.active
                onPicked: view.panel.pickCredit(index)
            }
        }
        Repeater {
            model: view.panel ? view.panel.trail : []
            delegate: Row {
                required property var modelData
                required property int index
                spacing: 4
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    path: "icons/chevron-right.svg"
                    size: 12
                    color: Theme.textFaint
                }
                Pill {
                    objectName: "biography-trail-" + parent.index
                    text: parent.modelData.name
                    active: parent.modelData.active
                    onPicked: view.panel.backTo(parent.index)
                }
            }
        }
    }

    // A note centred in the panel's box, 12 px in from every side; a line
    // that has to wrap keeps its lines centred too.
    Row {
        id: note
        objectName: view.face === "loading" ? "biography-loading" : "biography-note"
        visible: view.face === "message" || view.face === "loading"
        anchors.centerIn: parent
        spacing: 8
        Loader {
            id: busy
            objectName: "biography-busy"
            active: view.face === "loading" && view.visible
            visible: active
            width: 16; height: 16
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Spinner { size: 16; color: Theme.accent }
        }
        Text {
            objectName: "biography-message"
            textFormat: Text.PlainText
            text: view.panel ? view.panel.message : ""
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx
            width: Math.max(0, Math.min(implicitWidth,
                                        view.width - 24 - (busy.visible ? busy.width + note.spacing : 0)))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    // A chip or the source line Tab reaches below the fold scrolls into sight.
    FocusReveal { flickable: sheet }

    Flickable {
        id: sheet
        objectName: "biography-sheet"
        visible: view.face === "sheet"
        anchors.top: chips.visible ? chips.bottom : parent.top
        anchors.topMargin: chips.visible ? 8 : 0
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            width: sheet.width

            // The header band: the picture, and the name over its foot.
            Item {
                id: header
                objectName: "biography-header"
                visible: !!view.panel && view.panel.headerUrl !== ""
                width: parent.width
                readonly property real cap: view.panel ? view.panel.headerHeight : 200
                readonly property real natural: width / Math.max(0.01, view.panel ? view.panel.headerAspect : 1)
                readonly property bool fitted: !!view.panel && !view.panel.keepAspect && view.panel.headerBlur
                height: !visible ? 0 : view.panel.keepAspect
                        ? (view.panel.headerFill ? natural : Math.min(natural, cap)) : cap
                clip: true

                HeaderLayer {
                    id: previous
                    objectName: "biography-header-previous"
                    visible: url !== ""
                }
                HeaderLayer {
                    id: current
                    objectName: "biography-header-image"
                    url: view.panel ? view.panel.headerUrl : ""
                    softUrl: view.panel ? view.panel.headerSoftUrl : ""
                    onUrlChanged: {
                        const before = view.panel ? view.panel.previousHeaderUrl : ""
                        previous.url = before
                        if (before !== "" && view.visible) {
                            fade.restart()
                        } else {
                            fade.stop()
                            current.opacity = 1
                            previous.url = ""
                        }
                    }
                    NumberAnimation on opacity {
                        id: fade
                        from: 0; to: 1
                        duration: 800
                        // Smoothstep, t² (3 − 2t), as a cubic curve.
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: [1 / 3, 0, 2 / 3, 1, 1, 1]
                        running: false
                        onFinished: {
                            previous.url = ""
                            view.panel.fadeDone()
                        }
                    }
                }
                HoverHandler { id: headerHover }
                Repeater {
                    model: view.panel && view.panel.headerCount > 1 ? [-1, 1] : []
                    delegate: Rectangle {
                        id: arrow
                        required property int modelData
                        objectName: modelData < 0 ? "biography-previous" : "biography-next"
                        width: 28; height: 28; radius: 14
                        y: header.height / 2 - 14
                        x: modelData < 0 ? Theme.fontPx * 0.5 : header.width - width - Theme.fontPx * 0.5
                        // Shown while the keys are on it too, so the focus is seen.
                        opacity: headerHover.hovered || arrowArea.activeFocus ? 1 : 0
                        color: Qt.rgba(Theme.bgRoot.r, Theme.bgRoot.g, Theme.bgRoot.b,
                                       arrowArea.hovered ? 230 / 255 : 166 / 255)
                        Icon {
                            anchors.centerIn: parent
                            path: arrow.modelData < 0 ? "icons/chevron-left.svg" : "icons/chevron-right.svg"
                            size: 14
                            color: Theme.textBright
                        }
                        FocusControl {
                            id: arrowArea
                            anchors.fill: parent
                            ringRadius: 14
                            byClick: true
                            onActivated: view.panel.stepHeader(arrow.modelData)
                        }
                    }
                }
                Rectangle {
                    objectName: "biography-header-overlay"
                    visible: !!view.panel && view.panel.headerOverlay
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: overlayName.height + 56 + 8
                    gradient: Gradient {
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 1; color: Qt.rgba(view.Theme.bgMenu.r, view.Theme.bgMenu.g, view.Theme.bgMenu.b, view.Theme.bgMenu.a * 217 / 255) }
                    }
                    NameBlock {
                        id: overlayName
                        x: 12
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8
                        width: parent.width - 24
                    }
                }
                // The rotation's clock: a tick a second while the sheet shows.
                Timer {
                    interval: 1000
                    repeat: true
                    running: view.visible && view.face === "sheet" && !!view.panel && view.panel.cycling
                    onTriggered: view.panel.headerTick()
                }
            }

            Column {
                id: body
                width: parent.width
                padding: 12
                spacing: 8
                readonly property real inner: width - 24

                NameBlock {
                    objectName: "biography-name-block"
                    visible: !header.visible || !view.panel.headerOverlay
                    width: body.inner
                }
                Row {
                    objectName: "biography-stats"
                    visible: !!view.panel && view.panel.listeners.length > 0
                    spacing: 12
                    Text {
                        textFormat: Text.PlainText
                        text: view.panel ? view.panel.listeners : ""
                        color: Theme.textFaint
                        font.pixelSize: view.smallPx
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: view.panel ? view.panel.plays : ""
                        color: Theme.textFaint
                        font.pixelSize: view.smallPx
                    }
                }
                Flow {
                    objectName: "biography-tags"
                    visible: !!view.panel && view.panel.tags.length > 0
                    width: body.inner
                    spacing: 4
                    Repeater {
                        model: view.panel ? view.panel.tags : []
                        delegate: Pill {
                            required property string modelData
                            required property int index
                            objectName: "biography-tag-" + index
                            text: modelData
                            clickable: !!view.panel && view.panel.tagsClickable
                            onPicked: view.panel.tagClicked(modelData)
                        }
                    }
                }
                Text {
                    objectName: view.panel && view.panel.bio.length > 0 ? view.panel.bioName : "biography-no-text"
                    width: body.inner
                    topPadding: 4
                    textFormat: view.panel && view.panel.bio.length > 0 ? Text.MarkdownText : Text.PlainText
                    wrapMode: Text.Wrap
                    text: view.panel && view.panel.bio.length > 0 ? view.panel.bio : I18n.t("biography-no-text")
                    color: view.panel && view.panel.bio.length > 0 ? Theme.text : Theme.textFaint
                    linkColor: Theme.accent
                    // Markdown links take the palette's colour, not linkColor.
                    palette.link: Theme.accent
                    font.pixelSize: Theme.fontPx
                    onLinkActivated: (link) => view.panel.openLink(link)
                    HoverHandler { cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor }
                }
                Column {
                    objectName: "biography-top-tracks"
                    visible: !!view.panel && view.panel.topTracks.length > 0
                    width: body.inner
                    topPadding: 4
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        text: I18n.t("biography-top-tracks-heading")
                        color: Theme.textFaint
                        font.pixelSize: view.smallPx
                    }
                    Repeater {
                        model: view.panel ? view.panel.topTracks : []
                        delegate: TopTrackRow {}
                    }
                }
                Column {
                    objectName: "biography-similar"
                    visible: !!view.panel && view.panel.similar.length > 0
                    width: body.inner
                    topPadding: 4
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        text: I18n.t("biography-similar-heading")
                        color: Theme.textFaint
                        font.pixelSize: view.smallPx
                    }
                    Flow {
                        width: parent.width
                        spacing: 4
                        Repeater {
                            model: view.panel ? view.panel.similar : []
                            delegate: Pill {
                                id: similarChip
                                required property var modelData
                                required property int index
                                objectName: "biography-similar-" + index
                                text: modelData.name
                                faint: !modelData.held
                                searchIcon: modelData.filter
                                onPicked: view.panel.openArtist(modelData.name)
                                onSearchPicked: view.panel.toggleSimilarFilter(index)
                            }
                        }
                    }
                }
                Text {
                    objectName: "biography-source"
                    textFormat: Text.PlainText
                    visible: !!view.panel && view.panel.hasSource
                    topPadding: 4
                    text: I18n.t("biography-from-lastfm")
                    color: sourceArea.hovered ? Theme.text : Theme.textFaint
                    font.pixelSize: view.smallPx
                    FocusControl {
                        id: sourceArea
                        anchors.fill: parent
                        anchors.topMargin: parent.topPadding
                        ringRadius: 4
                        byClick: true
                        onActivated: view.panel.openSource()
                    }
                }
            }
        }
    }

    // What an unknown play of a missed top track says.
    Rectangle {
        objectName: "biography-notice"
        visible: !!view.panel && view.panel.notice.length > 0
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(noticeText.implicitWidth + 16, parent.width - 16)
        height: noticeText.implicitHeight + 8
        radius: 6
        color: Theme.bgMenuRaw
        border.color: Theme.border
        border.width: 1
        Text {
            id: noticeText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width - 16
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            text: view.panel ? view.panel.notice : ""
            color: Theme.text
            font.pixelSize: view.smallPx
        }
    }

    // Closes the source picker on a press anywhere else in the panel.
    MouseArea {
        anchors.fill: parent
        visible: view.panel ? view.panel.pickerShown : false
        acceptedButtons: Qt.AllButtons
        onPressed: view.panel.pickerClosed()
    }

    UnknownPlayOverlay {
        id: overlay
        shown: view.panel ? view.panel.pickerShown : false
        anchorPoint: view.panel ? view.panel.pickerAnchor : Qt.point(0, 0)
        onShownChanged: picker.model = shown ? view.panel.pickerMenu() : null
        Rectangle {
            objectName: "biography-play-from"
            width: pickerColumn.implicitWidth + 8
            height: pickerColumn.implicitHeight + 8
            color: Theme.bgMenuRaw
            border.color: Theme.border
            border.width: 1
            radius: 6
            Column {
                id: pickerColumn
                x: 4; y: 4
                Repeater {
                    id: picker
                    model: null
                    delegate: Rectangle {
                        id: choice
                        required property int index
                        required property string entryId
                        required property string label
                        required property bool enabled
                        objectName: entryId
                        width: Math.max(180, choiceText.implicitWidth + 24)
                        height: 28
                        radius: 4
                        color: choiceHover.hovered && enabled ? Theme.bgMenuHover : "transparent"
                        HoverHandler { id: choiceHover }
                        Text {
                            id: choiceText
                            textFormat: Text.PlainText
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: choice.label
                            color: choice.enabled ? Theme.text : Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.875
                            font.bold: !choice.enabled
                        }
                        TapHandler {
                            enabled: choice.enabled
                            onTapped: picker.model.activate(choice.index)
                        }
                    }
                }
            }
        }
    }

    // One picture of the header: cropped to the band, or fitted into it over
    // its blurred wash.
    component HeaderLayer: Item {
        id: layer
        property string url
        property string softUrl
        anchors.fill: parent
        clip: true
        Image {
            anchors.fill: parent
            visible: header.fitted && layer.softUrl !== ""
            source: visible ? layer.softUrl : ""
            fillMode: Image.PreserveAspectCrop
        }
        Image {
            anchors.fill: parent
            source: layer.url
            fillMode: header.fitted ? Image.PreserveAspectFit : Image.PreserveAspectCrop
        }
    }

    component NameBlock: Column {
        spacing: 2
        Row {
            objectName: "biography-name-line"
            spacing: 8
            Text {
                objectName: "biography-flag"
                textFormat: Text.PlainText
                visible: text.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: view.panel ? view.panel.flag : ""
                font.pixelSize: view.headingPx
            }
            Pill {
                objectName: "biography-country"
                visible: !!view.panel && view.panel.country.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: view.panel ? view.panel.country : ""
                clickable: false
            }
            Text {
                objectName: "biography-name"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: view.panel ? view.panel.name : ""
                color: Theme.textBright
                font.pixelSize: view.headingPx
            }
        }
        Text {
            objectName: "biography-years"
            textFormat: Text.PlainText
            visible: text.length > 0
            text: view.panel ? view.panel.years : ""
            color: Theme.textFaint
            font.pixelSize: view.smallPx
        }
    }

    component Pill: Rectangle {
        id: pill
        property alias text: label.text
        property bool active: false
        property bool clickable: true
        property bool faint: false
        property bool searchIcon: false
        signal picked()
        signal searchPicked()
        function takeKeys() { pillArea.forceActiveFocus(Qt.TabFocusReason) }
        width: pillRow.implicitWidth + 16
        height: pillRow.implicitHeight + 4
        radius: height / 2
        color: active ? Theme.accent
                      : clickable && pillArea.hovered ? Theme.bgControlHover : Theme.bgControl
        // A clickable chip is a tab stop; Enter or Space picks it.
        FocusControl {
            id: pillArea
            anchors.fill: parent
            disabled: !pill.clickable
            ringRadius: pill.radius
            byClick: true
            onActivated: {
                view.chipKeys = pillArea.activeFocus
                pill.picked()
            }
        }
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 4
            Text {
                id: label
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                color: pill.active ? Theme.textOnAccent : pill.faint ? Theme.textFaint : Theme.textSecondary
                font.pixelSize: view.smallPx
            }
            Icon {
                objectName: pill.objectName + "-search"
                visible: pill.searchIcon
                anchors.verticalCenter: parent.verticalCenter
                path: "icons/search.svg"
                size: 11
                color: Theme.accent
                // A tab stop of its own after the chip's.
                FocusControl {
                    objectName: pill.objectName + "-search-button"
                    anchors.fill: parent
                    anchors.margins: -2
                    ringRadius: 4
                    byClick: true
                    onActivated: pill.searchPicked()
                }
            }
        }
    }

    component TopTrackRow: Rectangle {
        id: track
        required property var modelData
        required property int index
        readonly property bool matched: modelData.matched
        // The row's hover group: its own area and the buttons over it, each
        // of which takes the hover from the area while the pointer is on it.
        readonly property bool hovered: trackArea.containsMouse || playButton.hovered
                                        || queueButton.hovered || failureArea.hovered
        objectName: (matched ? "biography-top-track-" : "biography-top-track-missed-") + index
        width: parent ? parent.width : 0
        height: Math.max(titleText.implicitHeight, 12) + 4
        radius: 6
        color: matched && modelData.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
             : track.hovered ? Theme.bgControlHover : "transparent"
        MouseArea {
            id: trackArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            cursorShape: Qt.PointingHandCursor
            onPressed: (mouse) => {
                if (mouse.button === Qt.RightButton && !track.matched)
                    view.panel.setUnknownTarget(track.index)
                mouse.accepted = mouse.button === Qt.LeftButton
            }
            onClicked: (mouse) => {
                if (track.matched)
                    view.panel.topTrackClicked(track.index, 1)
                else
                    view.panel.playUnknownTopTrack(track.index, 0, track.mapToItem(view, mouse.x, mouse.y))
            }
            onDoubleClicked: {
                if (track.matched) view.panel.topTrackClicked(track.index, 2)
            }
        }
        Row {
            x: 4
            width: parent.width - 8
            height: parent.height
            spacing: 8
            Row {
                objectName: "biography-top-actions-" + track.index
                width: 36
                height: parent.height
                spacing: 6
                // Shown under the pointer, and while one of them has the keys.
                readonly property bool hot: track.hovered || playButton.activeFocus || queueButton.activeFocus
                Loader {
                    objectName: "biography-top-busy-" + track.index
                    active: !track.matched && track.modelData.finding && view.visible
                    visible: active
                    width: 12; height: 12
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: Spinner { size: 12; color: Theme.accent }
                }
                Icon {
                    objectName: "biography-top-failure-" + track.index
                    visible: !track.matched && track.modelData.failure.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    path: "icons/triangle-alert.svg"
                    size: 12
                    color: "#FBBF24"
                    FocusControl {
                        id: failureArea
                        anchors.fill: parent
                        ringRadius: 4
                        byClick: true
                        onActivated: view.panel.playUnknownTopTrack(track.index, 0, Qt.point(-1, -1))
                    }
                    Tooltip { text: track.modelData.failure; tipId: "" }
                }
                Icon {
                    objectName: "biography-top-play-" + track.index
                    visible: track.matched || (!track.modelData.finding && track.modelData.failure.length === 0)
                    opacity: parent.hot ? 1 : 0
                    anchors.verticalCenter: parent.verticalCenter
                    path: "icons/play.svg"
                    size: 12
                    color: Theme.accent
                    // Tab stops too; a menu of sources opens under the button.
                    FocusControl {
                        id: playButton
                        anchors.fill: parent
                        ringRadius: 4
                        byClick: true
                        onActivated: {
                            if (track.matched)
                                view.panel.playTopTrack(track.index, 0)
                            else
                                view.panel.playUnknownTopTrack(track.index, 0, mapToItem(view, 0, height))
                        }
                    }
                }
                Icon {
                    objectName: "biography-top-queue-" + track.index
                    opacity: parent.hot ? 1 : 0
                    anchors.verticalCenter: parent.verticalCenter
                    path: "icons/plus.svg"
                    size: 12
                    color: Theme.accent
                    FocusControl {
                        id: queueButton
                        anchors.fill: parent
                        ringRadius: 4
                        byClick: true
                        onActivated: {
                            if (track.matched)
                                view.panel.playTopTrack(track.index, 1)
                            else
                                view.panel.playUnknownTopTrack(track.index, 1, mapToItem(view, 0, height))
                        }
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                width: 18
                anchors.verticalCenter: parent.verticalCenter
                text: (track.index + 1) + "."
                color: Theme.textFaint
                font.pixelSize: view.smallPx
            }
            Text {
                id: titleText
                textFormat: Text.PlainText
                width: parent.width - 36 - 18 - 24 - (countText.visible ? countText.width + 8 : 0)
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: track.modelData.name
                color: track.matched ? Theme.text : Theme.textFaint
                font.pixelSize: Theme.fontPx
            }
            Text {
                id: countText
                textFormat: Text.PlainText
                visible: text.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: track.modelData.count
                color: Theme.textFaint
                font.pixelSize: view.smallPx
            }
        }
    }
}
