import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The transport row: one element per configured button, 4 px apart, 8 px
// from the ends, placed by the panel's alignment. Buttons act on the press;
// hold buttons act on release unless held into their menu.
Rectangle {
    id: view
    property var panel
    objectName: "transport-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    function toneColor(tone) {
        switch (tone) {
        case "accent": return Theme.accent
        case "text_faint": return Theme.textFaint
        case "border": return Theme.border
        case "text_on_accent": return Theme.textOnAccent
        }
        return Theme.text
    }

    function openMenu(x, y) {
        menu.model = view.panel.contextMenu()
        menu.x = x
        menu.y = y
        menu.open()
    }

    readonly property var buttons: panel ? panel.buttons : []

    // A right press between the buttons opens the panel's menu.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => { if (view.panel) view.openMenu(mouse.x, mouse.y) }
    }
    readonly property bool hasFiller: {
        const b = buttons
        for (let i = 0; i < b.length; ++i)
            if (b[i].id === "spacer" || b[i].id === "divider") return true
        return false
    }

    RowLayout {
        id: row
        spacing: 4
        anchors.verticalCenter: parent.verticalCenter
        x: view.hasFiller ? 8
           : panel && panel.align === 1 ? (view.width - width) / 2
           : panel && panel.align === 2 ? view.width - width - 8 : 8
        width: view.hasFiller ? view.width - 16 : implicitWidth

        LayoutRepeater {
            // By count, so a redraw updates the buttons in place.
            model: view.buttons.length
            delegate: Item {
                id: cell
                required property int index
                readonly property var modelData: view.buttons[index] || ({})
                readonly property bool filler: modelData.id === "spacer" || modelData.id === "divider"
                readonly property bool isPlay: modelData.id === "play"
                objectName: modelData.id
                Layout.fillWidth: filler
                Layout.preferredWidth: filler ? 0 : isPlay ? 30 : modelData.id === "rating" ? 70 : 24
                Layout.preferredHeight: isPlay ? 30 : 24
                Layout.alignment: Qt.AlignVCenter
                opacity: modelData.dimmed ? 0.4 : 1
                // A button is a control like the kit's: a tab stop that runs
                // on a bare Enter or Space and shows the ring while focused.
                readonly property bool control: !filler && modelData.id !== "rating" && !modelData.dimmed
                activeFocusOnTab: control
                KeyContext.context: control ? "FocusedControl" : ""
                Keys.onPressed: (event) => {
                    if (!cell.control || !Elements.activates(event.key, event.modifiers)) {
                        event.accepted = false
                        return
                    }
                    const p = cell.mapToItem(null, cell.width / 2, cell.height / 2)
                    view.panel.pressButton(cell.index, p.x, p.y)
                    view.panel.releaseButton(cell.index)
                    event.accepted = true
                }

                Rectangle {
                    objectName: "background"
                    anchors.fill: parent
                    visible: !cell.filler
                    radius: cell.modelData.round ? width / 2 : 6
                    color: cell.modelData.filled ? Theme.accent
                           : cell.modelData.flash > 0 ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b,
                                                                cell.modelData.flash)
                           : area.containsMouse && !cell.modelData.dimmed ? Theme.bgControlHover : "transparent"
                    gradient: cell.modelData.sweep ? sweep : null
                    // The view's accent: a gradient stop's own Theme never
                    // sees the panel's scope.
                    Gradient {
                        id: sweep
                        orientation: Gradient.Horizontal
                        GradientStop {
                            position: cell.modelData.sweepBackward ? 1 - cell.modelData.sweepFrom
                                                                   : cell.modelData.sweepFrom
                            color: Qt.rgba(view.Theme.accent.r, view.Theme.accent.g, view.Theme.accent.b, 0.4)
                        }
                        GradientStop {
                            position: cell.modelData.sweepBackward ? 1 - cell.modelData.sweepTo
                                                                   : cell.modelData.sweepTo
                            color: "transparent"
                        }
                    }
                }
                Rectangle {
                    visible: cell.modelData.id === "divider"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: Theme.border
                }
                Icon {
                    objectName: "icon"
                    anchors.centerIn: parent
                    visible: !cell.filler && cell.modelData.id !== "rating" && !cell.modelData.spinner
                    path: cell.modelData.icon
                    size: cell.isPlay ? Theme.fontPx : 16
                    color: view.toneColor(cell.modelData.tone)
                }
                // The loading spinner turns on an item of its own, made while
                // it shows: an animation stopped mid-turn leaves its angle
                // behind, and the glyph it stood in for would keep it.
                Loader {
                    objectName: "spinner"
                    anchors.centerIn: parent
                    active: cell.modelData.spinner === true
                    sourceComponent: Spinner {
                        size: cell.isPlay ? Theme.fontPx : 16
                        color: view.toneColor(cell.modelData.tone)
                    }
                }
                Icon {
                    objectName: "chevron"
                    visible: cell.modelData.hold
                    anchors.top: parent.top
                    anchors.right: parent.right
                    path: "icons/chevron-down.svg"
                    size: 7
                    color: Theme.textFaint
                }
                Rectangle {
                    objectName: "ab-dot"
                    visible: cell.modelData.pulse >= 0
                    width: 5
                    height: 5
                    radius: 2.5
                    x: parent.width - 7
                    y: 2
                    color: Theme.accent
                    opacity: cell.modelData.pulse
                }
                // The stars only in the rating button: each button would hold
                // a hidden control otherwise. The one rating control of the
                // program, on the library's 0-100 scale, in the rating look
                // in force; with no library track its presses write nothing.
                Loader {
                    active: cell.modelData.id === "rating"
                    anchors.centerIn: parent
                    sourceComponent: RatingControl {
                        objectName: "rating-control"
                        // -1, all ones as the key, when the track has no library id.
                        key: view.panel.ratingTrack
                        rating: cell.modelData.rating
                        library: view.panel.library
                        trackId: view.panel.ratingTrack
                        enabled: !cell.modelData.dimmed
                    }
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    visible: !cell.filler && cell.modelData.id !== "rating"
                    enabled: !cell.modelData.dimmed
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    cursorShape: Qt.PointingHandCursor
                    onPressed: (mouse) => {
                        const p = mapToItem(null, mouse.x, mouse.y)
                        if (mouse.button === Qt.RightButton) {
                            if (!view.panel.rightPressButton(cell.index, p.x, p.y)) {
                                const at = mapToItem(view, mouse.x, mouse.y)
                                view.openMenu(at.x, at.y)
                            }
                        } else
                            view.panel.pressButton(cell.index, p.x, p.y)
                    }
                    onReleased: (mouse) => {
                        if (mouse.button === Qt.LeftButton && containsMouse)
                            view.panel.releaseButton(cell.index)
                    }
                    onWheel: (wheel) => view.panel.wheelButton(cell.index, wheel.angleDelta.y, wheel.pixelDelta.y)
                }
                Tooltip {
                    text: cell.modelData.tooltip
                    tipId: ""
                    action: cell.isPlay ? "zyv::TogglePlayback" : ""
                    context: cell.isPlay ? "Workspace" : ""
                }
                FocusRing {
                    focused: cell.activeFocus
                    controlRadius: cell.modelData.round ? cell.width / 2 : 6
                }
            }
        }
    }

    // A press outside an open popup closes it, anywhere in the window: the
    // popup stands over the whole window, not only this panel.
    MouseArea {
        id: catcher
        objectName: "popup-catcher"
        parent: view.Window.contentItem ? view.Window.contentItem : view
        anchors.fill: parent
        z: 999
        visible: !!view.panel && (view.panel.volumePopupOpen || view.panel.holdMenu !== null)
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: (mouse) => {
            // The window may hold the popups' layer below this catcher (a
            // screen shader draws over it): a press on the hold menu is the
            // menu's.
            const frame = holdMenu.background
            if (frame && holdMenu.opened) {
                const at = frame.mapFromItem(catcher, mouse.x, mouse.y)
                if (frame.contains(at)) {
                    mouse.accepted = false
                    return
                }
            }
            view.panel.closePopups()
        }
    }

    Rectangle {
        id: volumePopup
        objectName: "volume-popup"
        parent: view.Window.contentItem ? view.Window.contentItem : view
        visible: view.panel ? view.panel.volumePopupOpen : false
        z: 1000
        // 8 px of padding inside the 1 px border on every side.
        width: popupRow.implicitWidth + 2 * (border.width + 8)
        height: popupRow.implicitHeight + 2 * (border.width + 8)
        x: Math.max(8, Math.min(view.panel ? view.panel.popupPoint.x : 0, (parent ? parent.width : 0) - width - 8))
        y: Math.max(8, Math.min(view.panel ? view.panel.popupPoint.y : 0, (parent ? parent.height : 0) - height - 8))
        color: Theme.bgMenuRaw
        border.color: Theme.border
        border.width: 1
        radius: 6
        Row {
            id: popupRow
            x: volumePopup.border.width + 8
            y: volumePopup.border.width + 8
            spacing: 8
            SliderStrip {
                objectName: "volume-popup-slider"
                width: 120
                Layout.preferredWidth: 120
                fraction: view.panel ? Math.max(0, Math.min(1, view.panel.volume)) : 0
                dimmed: view.panel ? view.panel.muted : false
                onMoved: (position) => view.panel.setVolumeFraction(position)
            }
            Text {
                objectName: "volume-popup-percent"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: view.panel ? view.panel.percentText : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
            }
        }
    }

    PopupMenuSlot {
        id: holdMenu
        objectName: "hold-menu"
        model: view.panel ? view.panel.holdMenu : null
        // At the pointer, shifted in from the window's edges as the volume
        // popup is.
        kept: true
        x: view.panel ? view.mapFromItem(null, view.panel.popupPoint.x, view.panel.popupPoint.y).x : 0
        y: view.panel ? view.mapFromItem(null, view.panel.popupPoint.x, view.panel.popupPoint.y).y : 0
        onModelChanged: model ? open() : close()
        onDismissed: if (view.panel && view.panel.holdMenu !== null) view.panel.closePopups()
    }

    PopupMenuSlot { id: menu; objectName: "transport-menu" }
}
