import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The stations panel: an import notice, then the kept stations with their
// pictures, names and details; the one on air shows its clocks and song.
// A veil lies over the list while the database answers.
Rectangle {
    id: view
    property var panel

    objectName: "stations-view"
    color: Theme.ground(Theme.bgRoot)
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

    // A right press anywhere clears the menu's row first; a row sets it again.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => {
            view.forceActiveFocus()
            const at = mapToItem(view, mouse.x, mouse.y)
            menu.model = view.panel.rowMenu(-1)
            menu.x = at.x; menu.y = at.y
            menu.open()
        }
    }

    Rectangle {
        id: notice
        objectName: "stations-notice"
        visible: view.panel.notice.length > 0
        width: parent.width
        height: visible ? noticeText.implicitHeight + 16 : 0
        color: "transparent"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
        Text {
            id: noticeText
            textFormat: Text.PlainText
            // Placed, not filled: the line's height follows the text's.
            x: 8; y: 8; width: parent.width - 16
            text: view.panel.notice
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontPx * 0.75
        }
    }

    ColumnLayout {
        objectName: "stations-empty"
        visible: view.panel.empty && !view.panel.loading
        anchors.top: notice.bottom; anchors.bottom: parent.bottom
        anchors.left: parent.left; anchors.right: parent.right
        anchors.margins: 12
        spacing: 8
        Item { Layout.fillHeight: true }
        // Both lines wrap inside a narrow group rather than run past its sides.
        Text {
            objectName: "stations-empty-title"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: I18n.t("stations-empty-title")
            color: Theme.text
            font.pixelSize: Theme.fontPx * 1.125
        }
        Text {
            objectName: "stations-empty-note"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: I18n.t("stations-empty")
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx * 0.875
        }
        // The buttons side by side where they fit, one under the other in a
        // group too narrow for both.
        Flow {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(findButton.implicitWidth + manageButton.implicitWidth
                                            + spacing, parent.width)
            spacing: 4
            SmallButton {
                id: findButton
                objectName: "stations-find"
                icon: "icons/search.svg"
                label: I18n.t("stations-find")
                onActivated: view.panel.findStations()
            }
            SmallButton {
                id: manageButton
                objectName: "stations-manage"
                icon: "icons/settings-2.svg"
                label: I18n.t("stations-manage")
                onActivated: view.panel.manageStations()
            }
        }
        Item { Layout.fillHeight: true }
    }

    ListView {
        id: list
        objectName: "stations-list"
        visible: !view.panel.empty
        anchors.top: notice.bottom; anchors.bottom: parent.bottom
        anchors.left: parent.left; anchors.right: parent.right
        clip: true
        model: view.panel.rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: Rectangle {
            id: line
            required property int index
            required property bool selected
            required property bool playing
            required property string name
            required property string details
            required property string clocks
            required property string song
            required property var picture
            required property string failure
            objectName: "station-row" + index
            width: ListView.view.width
            height: 48
            color: line.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                 : line.playing ? Qt.rgba(Theme.highlight.r, Theme.highlight.g, Theme.highlight.b, 18 / 255)
                 : "transparent"
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8; anchors.rightMargin: 8
                anchors.topMargin: 4; anchors.bottomMargin: 4
                spacing: 8
                Rectangle {
                    objectName: "station-picture"
                    Layout.preferredWidth: 40; Layout.preferredHeight: 40
                    radius: 6
                    color: Theme.bgControl
                    clip: true
                    ThumbView {
                        id: thumb
                        anchors.fill: parent
                        radius: 6
                        Binding on image { when: line.picture !== undefined; value: line.picture }
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: thumb.empty
                        path: "icons/radio.svg"; size: 18
                        color: Theme.textFaint
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Text {
                            objectName: "station-name"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            text: line.name
                            color: line.playing ? Theme.textBright : Theme.text
                            font.pixelSize: Theme.fontPx * 0.875
                        }
                        Text {
                            objectName: "station-clocks"
                            textFormat: Text.PlainText
                            visible: line.clocks.length > 0
                            text: line.clocks
                            color: Theme.textFaint
                            font.pixelSize: Theme.fontPx * 0.75
                            Tooltip { text: I18n.t("stations-clocks") }
                        }
                    }
                    Text {
                        objectName: "station-details"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        visible: text.length > 0
                        elide: Text.ElideRight
                        text: line.failure.length > 0 ? line.failure
                            : line.playing ? line.song : line.details
                        color: line.failure.length > 0 ? Theme.warningText
                             : line.playing ? Theme.accent : Theme.textFaint
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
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
                    // The second press of a double click plays (below) and selects nothing.
                    if (PressClicks.current() >= 2) return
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
        objectName: "stations-veil"
        visible: view.panel.loading && view.visible
        anchors.fill: list
        color: Theme.bgRoot
        opacity: 0.5
    }

    PopupMenu { id: menu; objectName: "stations-menu" }
}
