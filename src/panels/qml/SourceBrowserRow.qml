import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A row of the source browser's listing: number, art (with the level bars
// while it plays), title and second line, the save or keep mark, the
// duration and the field cells; a press selects, plays or opens the menu.
Rectangle {
    id: line
    required property var host
    // The listing slot this row shows: its row and the roles of that row.
    required property var listed
    readonly property int row: listed.first
    color: listed.selected === true
           ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.149)
           : hover.hovered ? Theme.bgControlHover : "transparent"
    HoverHandler { id: hover }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8; anchors.rightMargin: 8
        spacing: 8
        Text {
            textFormat: Text.PlainText
            visible: listed.number !== undefined && listed.kind === "track"
            Layout.preferredWidth: 20
            horizontalAlignment: Text.AlignRight
            text: listed.number !== undefined ? listed.number : ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
        SourceBrowserArtCell {
            size: 32
            picture: listed.picture
            fallback: listed.icon || "icons/music.svg"
            PlayingBars {
                visible: listed.playing === true && host.visible
                size: 32
                player: host.panel.player
            }
        }
        Loader {
            objectName: "source-row-busy"
            active: listed.busy === true && host.visible
            visible: active
            Layout.preferredWidth: 16; Layout.preferredHeight: 16
            sourceComponent: Spinner { size: 16; color: Theme.accent }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: Kit.oneLine(listed.title || "")
                color: listed.playing === true ? Theme.accent : Theme.text
                font.pixelSize: Theme.fontPx * 0.875
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text.length > 0
                elide: Text.ElideRight
                text: Kit.oneLine(listed.subtitle || "")
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
            }
        }
        Rectangle {
            objectName: listed.kind === "track" ? "source-track-check" + line.row : "source-keep" + line.row
            visible: listed.kind === "track" || listed.collection === true
            Layout.preferredWidth: 24; Layout.preferredHeight: 24
            radius: 6
            readonly property bool marked: listed.kind === "track" ? (listed.saved || "").length > 0 : listed.kept === true
            readonly property bool syncing: listed.kind === "node" && listed.syncing === true
            // A track kept through its collection is
            // taken out with it, not here.
            readonly property bool still: listed.kind === "track" && listed.saved === "kept"
            color: !markArea.containsMouse || still ? "transparent"
                   : marked ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                   : Theme.bgControlHover
            opacity: marked || syncing || hover.hovered ? 1 : 0
            Loader {
                objectName: "source-keep-busy"
                anchors.centerIn: parent
                active: parent.syncing && host.visible
                sourceComponent: Spinner { size: 14; color: Theme.accent }
            }
            Icon {
                anchors.centerIn: parent
                visible: !parent.syncing
                path: "icons/check.svg"; size: 14
                color: parent.marked ? Theme.accent : Theme.textMuted
            }
            Tooltip {
                tipId: listed.kind === "track" ? "source-track-check" + line.row : "source-keep" + line.row
                text: listed.kind === "track"
                      ? I18n.t(listed.saved === "saved" ? "source-browser-track-saved"
                               : listed.saved === "kept" ? "source-browser-track-kept"
                               : "source-browser-track-save")
                      : I18n.t(listed.kept === true ? "source-browser-synced" : "source-browser-sync")
            }
            MouseArea {
                id: markArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: parent.still ? Qt.ArrowCursor : Qt.PointingHandCursor
                onClicked: listed.kind === "track" ? host.panel.saveMark(line.row)
                                                     : host.panel.keepRow(line.row)
            }
        }
        Icon {
            visible: listed.kind === "node"
            path: "icons/chevron-right.svg"; size: 16
            color: Theme.textFaint
        }
        Text {
            textFormat: Text.PlainText
            visible: listed.kind === "track" && (listed.duration || "").length > 0
            text: listed.duration || ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
        // The cells are one item of the row's layout: a
        // repeater straight in the layout had it lay the row
        // out again from inside its own pass each time the
        // cells came (a polish loop under load).
        Row {
            visible: cellsOf.count > 0
            spacing: 8
            Repeater {
                id: cellsOf
                model: listed.cells
                delegate: Text {
                    textFormat: Text.PlainText
                    required property var modelData
                    width: 64
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    text: modelData
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: (mouse) => {
            host.forceActiveFocus()
            if (mouse.button === Qt.RightButton) {
                host.openRowMenu(line.row, mapToItem(host, mouse.x, mouse.y))
                return
            }
            // The second press of a double click plays (below) and selects nothing.
            if (PressClicks.current() >= 2) return
            host.panel.pressRow(line.row, (mouse.modifiers & Qt.ShiftModifier) !== 0,
                                (mouse.modifiers & Qt.ControlModifier) !== 0, 1)
        }
        onDoubleClicked: (mouse) => {
            if (mouse.button === Qt.LeftButton) host.panel.pressRow(line.row, false, false, 2)
        }
    }
}
