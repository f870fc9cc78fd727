import QtQuick
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Panels
import "reading.js" as Reading

// The album shelf: the search row while the panel's search shows, the
// covers drawn by one item (the panel lays out each frame; the item only
// composites it), the centre album's caption, the letter rail and the
// type-ahead badge, or the empty line; the status strip when a play failed.
// Frames run only while the panel says something moves and the view shows.
Rectangle {
    id: view
    property var panel
    readonly property var look: panel ? panel.look : ({})
    readonly property bool vertical: look.vertical === true
    readonly property int count: panel ? panel.count : 0
    readonly property bool named: !!panel && (panel.captionTitle !== "" || panel.captionArtist !== "")
    objectName: "art-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    FrameAnimation {
        objectName: "art-frames"
        running: !!view.panel && view.panel.animating && view.visible
        onTriggered: view.panel.frame()
    }

    function openMenu(item, x, y) {
        const at = item.mapToItem(null, x, y)
        menu.model = view.panel.contextMenu(at.x, at.y)
        const local = item.mapToItem(view, x, y)
        menu.x = local.x; menu.y = local.y
        menu.open()
    }

    Rectangle {
        id: searchRow
        objectName: "art-search-row"
        visible: view.panel !== null && view.panel.searchShown
        width: parent.width
        height: visible ? 36 : 0
        color: Theme.bgToolbar
        // A hidden field keeps the keyboard and would take what is typed
        // unseen: the shelf's keys have it instead.
        onVisibleChanged: if (!visible && searchInput.activeFocus) keys.forceActiveFocus()
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
        Rectangle {
            x: 8; width: parent.width - 16
            anchors.verticalCenter: parent.verticalCenter
            height: 24; radius: 4
            color: Theme.bgInput
            TextInput {
                selectionColor: Theme.accent
                selectedTextColor: Theme.textOnAccent
                activeFocusOnTab: true
                id: searchInput
                objectName: "art-search"
                anchors.fill: parent
                anchors.leftMargin: 8
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                color: Theme.text
                font.pixelSize: Theme.fontPx
                text: view.panel ? view.panel.searchText : ""
                onTextEdited: view.panel.setSearchText(text)
                // Escape stays in the field: it empties a field holding
                // text, and an empty one hands the keys back to the shelf.
                Keys.onEscapePressed: {
                    if (text !== "") view.panel.setSearchText("")
                    else keys.forceActiveFocus()
                }
                onActiveFocusChanged: {
                    if (activeFocus || !view.panel) return
                    view.panel.searchFocusLost()
                    // The shelf takes the keyboard back only when it fell
                    // nowhere; a field or panel the user clicked keeps it,
                    // and so does another window.
                    const taker = Window.activeFocusItem
                    if (Window.active && (!taker || taker === Window.contentItem))
                        keys.forceActiveFocus()
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    visible: parent.text === ""
                    text: I18n.t("query-search")
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx
                }
            }
        }
    }

    Rectangle {
        id: statusStrip
        objectName: "art-status"
        visible: view.panel !== null && view.panel.status !== ""
        anchors.bottom: parent.bottom
        width: parent.width
        // The top border stands above the 4 px padding, not inside it.
        height: visible ? statusBorder.height + 4 + statusText.implicitHeight + 4 : 0
        color: "transparent"
        Rectangle { id: statusBorder; width: parent.width; height: 1; color: Theme.border }
        Text {
            id: statusText
            textFormat: Text.PlainText
            x: 8; y: statusBorder.height + 4
            width: parent.width - 16
            elide: Text.ElideRight
            text: view.panel ? view.panel.status : ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx
        }
    }

    NavArea {
        id: keys
        objectName: "art-keys"
        anchors.top: searchRow.bottom
        anchors.bottom: statusStrip.top
        anchors.left: parent.left
        anchors.right: parent.right
        handler: view.panel
        focus: true
        activeFocusOnTab: true
        KeyContext.context: view.panel ? view.panel.keyContext : ""
        KeyContext.actions: ["zyv::TypeAheadNext", "zyv::TypeAheadPrev"]
        KeyContext.typeAhead: true
        KeyContext.onTriggered: (action) => view.panel.cycle(action === "zyv::TypeAheadPrev")

        ArtShelf {
            id: shelf
            objectName: "art-shelf"
            anchors.fill: parent
            visible: view.count > 0
            panel: view.panel
            background: Theme.bgRoot
            elevated: Theme.bgElevated
            accent: Theme.accent
            faint: Theme.textFaint
            onPressed: keys.forceActiveFocus()
            onMenuRequested: (x, y) => view.openMenu(shelf, x, y)
        }

        // The centre album's names, under its cover or along an edge.
        Item {
            objectName: "art-caption"
            // Read from the names, not the box's visibility: that follows
            // this item's, so once the panel hid, the caption never came back.
            visible: shelf.visible && view.look.label !== "hidden" && view.named
            width: parent.width
            height: captionBox.height
            y: view.look.label === "top" ? (view.look.railClash ? 22 : 6)
               : view.look.label === "bottom"
                 ? parent.height - height - (view.look.railClash ? 22 : 6)
                 : (view.panel ? view.panel.captionTop : 0)
            Rectangle {
                id: captionBox
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width * 0.9, captionColumn.implicitWidth + 16)
                height: captionColumn.implicitHeight + 8
                radius: 6
                color: Qt.rgba(Theme.bgRoot.r, Theme.bgRoot.g, Theme.bgRoot.b, 176 / 255)
                Column {
                    id: captionColumn
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, captionBox.width - 16)
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, captionBox.parent.width * 0.9 - 16)
                        visible: text !== ""
                        elide: Text.ElideRight
                        textFormat: Text.StyledText
                        text: view.panel ? Reading.withReading(view.panel.captionTitle,
                                                               view.panel.captionTitleReading,
                                                               Theme.textFaint) : ""
                        color: Theme.textBright
                        font.pixelSize: Theme.fontPx
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, captionBox.parent.width * 0.9 - 16)
                        visible: text !== ""
                        elide: Text.ElideRight
                        textFormat: Text.StyledText
                        text: view.panel ? Reading.withReading(view.panel.captionArtist,
                                                               view.panel.captionArtistReading,
                                                               Theme.textFaint) : ""
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
            }
        }

        LetterRail {
            objectName: "art-letter-rail"
            visible: shelf.visible && view.look.letters === true && shown
            horizontal: !view.vertical
            extent: view.vertical ? keys.height : keys.width
            compact: view.look.lettersCompact === true
            entries: view.panel ? view.panel.letters : []
            activeIndex: view.panel ? view.panel.currentLetter : -1
            x: view.vertical ? (view.look.lettersEnd !== false ? keys.width - width - 4 : 4) : 0
            y: view.vertical ? 0 : (view.look.lettersEnd !== false ? keys.height - height - 4 : 4)
            width: view.vertical ? implicitWidth : keys.width
            height: view.vertical ? keys.height : implicitHeight
            onPicked: (target) => view.panel.pickLetter(target)
        }

        TypeAheadBadge {
            objectName: "art-badge"
            typed: view.panel ? view.panel.typed : ""
            shown: view.panel !== null && view.panel.badgeShown
        }

        Text {
            objectName: "art-empty"
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.margins: 12
            visible: view.count === 0
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: view.panel ? view.panel.emptyText : ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx
        }

        // A right press beside the shelf (the empty line): the panel menu.
        MouseArea {
            anchors.fill: parent
            z: -1
            acceptedButtons: Qt.RightButton
            onPressed: (mouse) => view.openMenu(keys, mouse.x, mouse.y)
        }
    }

    PopupMenu { id: menu; objectName: "art-menu" }
}
