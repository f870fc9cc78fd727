import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The playlists list: one ListView over the panel's lines. Headings open and
// close their playlist; track lines select, and play on a double click. The
// panel decides everything; the view only lays out and forwards.
Rectangle {
    id: view
    property var panel
    objectName: "playlists-panel"
    color: Theme.bgPanel
    clip: true

    Rectangle {
        id: searchBar
        objectName: "playlists-search"
        visible: !!view.panel && view.panel.searchShown
        width: parent.width
        height: visible ? 30 * Theme.textScale : 0
        color: Theme.bgToolbar
        TextInput {
            objectName: "playlists-search-input"
            anchors.fill: parent
            anchors.leftMargin: 8
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.text
            font.pixelSize: Theme.fontPx
            text: view.panel ? view.panel.searchText : ""
            onTextEdited: if (view.panel) view.panel.typeSearch(text)
        }
    }

    Rectangle {
        objectName: "import-playlist"
        z: 2
        anchors.top: searchBar.bottom
        anchors.right: parent.right
        anchors.margins: 4
        width: 24; height: 24; radius: 6
        color: importArea.containsMouse ? Theme.bgControlHover : "transparent"
        Icon {
            anchors.centerIn: parent
            path: "icons/download.svg"
            size: 16
            color: Theme.textMuted
        }
        MouseArea {
            id: importArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (view.panel) view.panel.importPlaylist()
        }
    }

    Text {
        objectName: "playlists-empty"
        visible: !!view.panel && view.panel.empty
        anchors.centerIn: parent
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx
        text: I18n.t("playlists-empty")
    }

    ListView {
        id: list
        objectName: "playlists-list"
        anchors.top: searchBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: view.panel ? view.panel.lines : null
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: if (view.panel) view.panel.scrolled(contentY)
        // The saved position once, then the followed playing line.
        readonly property int target: view.panel ? view.panel.scrollTarget : -1
        onTargetChanged: if (target >= 0) positionViewAtIndex(target, ListView.Contain)

        delegate: Rectangle {
            id: line
            required property int index
            required property string kind
            required property string text
            required property string detail
            required property bool open
            required property bool selected
            required property bool playing
            readonly property bool heading: kind === "heading"
            objectName: heading ? "playlist-heading-" + index : "playlist-line-" + index
            width: ListView.view.width
            height: (heading ? view.panel.headHeight : view.panel.rowHeight) * Theme.textScale
            color: selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                 : playing ? Qt.rgba(Theme.highlight.r, Theme.highlight.g, Theme.highlight.b, 18 / 255)
                 : heading ? Theme.bgElevated
                 : view.panel.stripes && index % 2 ? Qt.rgba(Theme.bgElevated.r, Theme.bgElevated.g,
                                                             Theme.bgElevated.b, 128 / 255)
                 : "transparent"
            required property var cells
            function cellColor(name) {
                switch (name) {
                case "accent": return Theme.accent
                case "text_secondary": return Theme.textSecondary
                case "text_muted": return Theme.textMuted
                case "text_faint": return Theme.textFaint
                }
                return Theme.text
            }
            // A heading: the chevron, the name and the count.
            Row {
                visible: line.heading
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 8
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    path: line.open ? "icons/chevron-down.svg" : "icons/chevron-right.svg"
                    size: Theme.fontPx
                    color: Theme.textMuted
                }
                Text {
                    objectName: "title"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.6
                    elide: Text.ElideRight
                    text: line.text
                    color: Theme.text
                    font.pixelSize: Theme.fontPx
                    font.bold: true
                }
                Text {
                    objectName: "count"
                    anchors.verticalCenter: parent.verticalCenter
                    text: line.detail
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontPx * 0.9
                }
            }
            // A run heading: album and artist.
            Text {
                visible: line.kind === "run" || line.kind === "detail"
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                text: line.kind === "run" ? line.text + "  ·  " + line.detail : ""
                color: Theme.textSecondary
                font.pixelSize: Theme.fontPx * 0.9
                font.bold: true
            }
            // A track line: its cells, flexible ones sharing the free width.
            Row {
                id: cellRow
                visible: line.kind === "track"
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 8
                spacing: 8
                readonly property var list: line.cells || []
                readonly property real fixedWidth: {
                    let w = 0
                    for (const c of list)
                        if (c.kind !== 0) w += (c.kind === 5 ? 72 : c.kind === 6 ? 20 : c.width * (c.scaled ? Theme.textScale : 1)) + 8
                    return w
                }
                readonly property int flexible: list.filter(c => c.kind === 0).length
                Repeater {
                    model: cellRow.list
                    delegate: Item {
                        required property var modelData
                        objectName: "cell-" + modelData.id
                        height: cellRow.height
                        width: modelData.kind === 0
                               ? Math.max(0, (cellRow.width - cellRow.fixedWidth) / Math.max(1, cellRow.flexible) - 8)
                               : modelData.kind === 5 ? 72 : modelData.kind === 6 ? 20
                               : modelData.width * (modelData.scaled ? Theme.textScale : 1)
                        Text {
                            visible: modelData.kind <= 3
                            anchors.fill: parent
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: modelData.kind === 0 ? Text.AlignLeft : Text.AlignRight
                            elide: Text.ElideRight
                            text: modelData.text
                            color: line.cellColor(modelData.color)
                            font.pixelSize: Theme.fontPx * (modelData.id === "name" ? 1 : 0.9)
                        }
                        Row {
                            visible: modelData.kind === 5
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 1
                            Repeater {
                                model: 5
                                delegate: Icon {
                                    required property int index
                                    path: modelData.rating >= (index + 1) * 2 ? "icons/star-filled.svg" : "icons/star.svg"
                                    size: 13
                                    color: modelData.rating >= (index + 1) * 2 ? Theme.accent : Theme.textFaint
                                }
                            }
                        }
                        Icon {
                            visible: modelData.kind === 6
                            anchors.centerIn: parent
                            path: modelData.on ? "icons/heart-filled.svg" : "icons/heart.svg"
                            size: 14
                            color: modelData.on ? Theme.accent : Theme.textFaint
                        }
                    }
                }
            }
            // Tracks dragged from another panel go before this line's
            // entry, or to the end of a heading's playlist.
            DropArea {
                id: trackDrop
                objectName: "playlist-drop-" + line.index
                anchors.fill: parent
                keys: [TrackCells.dragMime]
                onDropped: (drop) => {
                    view.panel.dropTrackData(line.index, drop.getDataAsString(TrackCells.dragMime))
                    drop.accept()
                }
            }
            Rectangle {
                objectName: "playlist-drop-tint"
                visible: trackDrop.containsDrag
                anchors.fill: parent
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 26 / 255)
            }
            MouseArea {
                anchors.fill: parent
                onPressed: (mouse) => {
                    if (line.heading) view.panel.toggleLine(line.index)
                    else view.panel.pressLine(line.index, 1, mouse.modifiers & Qt.ShiftModifier,
                                              mouse.modifiers & Qt.ControlModifier)
                }
                onDoubleClicked: (mouse) => { if (!line.heading) view.panel.pressLine(line.index, 2, false, false) }
                onReleased: (mouse) => {
                    if (!line.heading) view.panel.releaseLine(line.index, 1, mouse.modifiers & Qt.ShiftModifier,
                                                             mouse.modifiers & Qt.ControlModifier)
                }
            }
        }
    }

    Rectangle {
        objectName: "playlists-status"
        visible: !!view.panel && view.panel.status !== ""
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 8
        radius: 6
        color: Theme.bgControl
        width: statusText.implicitWidth + 16
        height: statusText.implicitHeight + 8
        Text {
            id: statusText
            anchors.centerIn: parent
            text: view.panel ? view.panel.status : ""
            color: Theme.text
            font.pixelSize: Theme.fontPx * 0.9
        }
    }
}
