import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The bookmarks panel: a track line, then one line per bookmark of it (its
// marker, label, position and age), or the hint to drop the first one.
Rectangle {
    id: view
    property var panel
    readonly property real pitch: 30 * Theme.textScale

    objectName: "bookmarks-view"
    color: Theme.ground(Theme.bgRoot)
    focus: true
    // A list is a tab stop, as the library and the filter panel are.
    activeFocusOnTab: true

    Keys.onPressed: (event) => {
        const names = {[Qt.Key_Escape]: "escape", [Qt.Key_Delete]: "delete",
                       [Qt.Key_Backspace]: "backspace", [Qt.Key_A]: "a"}
        const ctrl = (event.modifiers & Qt.ControlModifier) !== 0
        event.accepted = view.panel.keyDown(names[event.key] || "", ctrl)
    }

    // A right press outside the lines (past the last one, on the empty hint)
    // opens the panel's own menu: a panel alone in its window has no tab or
    // header to open it from.
    MouseArea {
        objectName: "bookmarks-background"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => {
            view.forceActiveFocus()
            menu.model = view.panel.panelMenu()
            menu.x = mouse.x
            menu.y = mouse.y
            menu.open()
        }
    }

    ListView {
        id: list
        objectName: "bookmark-rows"
        visible: !view.panel.empty
        anchors.fill: parent
        clip: true
        model: view.panel.rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: Rectangle {
            id: line
            required property int index
            required property bool selected
            required property bool trackLine
            required property bool playing
            required property var cells
            required property var leadWidth
            required property var label
            required property var position
            required property var age
            required property var markColor
            objectName: "bookmark-row" + index
            width: ListView.view.width
            height: view.pitch
            color: selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                 : playing ? Qt.rgba(Theme.highlight.r, Theme.highlight.g, Theme.highlight.b, 18 / 255)
                 : "transparent"
            HoverHandler { id: lineHover }
            TrackCellRow {
                visible: line.trackLine
                anchors.fill: parent; anchors.leftMargin: 8; anchors.rightMargin: 8
                cells: line.cells
                library: view.panel.library
                hovered: lineHover.hovered
            }
            RowLayout {
                visible: !line.trackLine
                anchors.fill: parent; anchors.leftMargin: 8; anchors.rightMargin: 8
                spacing: 8
                Item {
                    objectName: "bookmark-lead"
                    Layout.preferredWidth: line.leadWidth || 12
                    Layout.fillHeight: true
                    Icon {
                        anchors.centerIn: parent
                        path: "icons/bookmark.svg"; size: 12
                        color: line.markColor ? line.markColor : Theme.accent
                    }
                }
                Text {
                    objectName: "bookmark-label"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: line.label || ""
                    color: Theme.text
                    font.pixelSize: Theme.fontPx
                }
                Text {
                    textFormat: Text.PlainText
                    visible: text !== ""
                    text: line.position || ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.875
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.preferredWidth: 72
                    horizontalAlignment: Text.AlignRight
                    text: line.age || ""
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.875
                }
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressed: (mouse) => {
                    view.forceActiveFocus()
                    if (mouse.button === Qt.RightButton) {
                        const at = mapToItem(view, mouse.x, mouse.y)
                        menu.model = view.panel.rowMenu(line.index, at.x, at.y)
                        menu.x = at.x; menu.y = at.y
                        menu.open()
                        return
                    }
                    // The second press of a double click plays (below) and selects nothing.
                    if (PressClicks.current() >= 2) return
                    view.panel.pressRow(line.index, (mouse.modifiers & Qt.ShiftModifier) !== 0,
                                        (mouse.modifiers & Qt.ControlModifier) !== 0, 1)
                }
                onDoubleClicked: view.panel.pressRow(line.index, false, false, 2)
            }
        }
    }

    Text {
        objectName: "bookmarks-empty"
        textFormat: Text.PlainText
        visible: view.panel.empty
        anchors.fill: parent; anchors.margins: 16
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        text: I18n.t("bookmarks-empty")
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.875
    }

    PopupMenu { id: menu; objectName: "bookmarks-menu" }
}
