import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The history list: one ListView over the panel's entries. A click selects,
// a double click plays from the line; reaching the end asks for the next
// page of the recent list.
Rectangle {
    id: view
    property var panel
    objectName: "history-panel"
    color: Theme.bgPanel
    clip: true

    Text {
        objectName: "history-empty"
        visible: list.count === 0
        anchors.centerIn: parent
        color: Theme.textFaint
        font.pixelSize: Theme.fontPx
        text: view.panel ? view.panel.emptyText : ""
    }

    ListView {
        id: list
        objectName: "history-list"
        anchors.fill: parent
        model: view.panel ? view.panel.rows : null
        boundsBehavior: Flickable.StopAtBounds
        onAtYEndChanged: if (atYEnd && count > 0 && view.panel) view.panel.reachedEnd()
        readonly property int target: view.panel ? view.panel.scrollTarget : -1
        onTargetChanged: if (target >= 0) positionViewAtIndex(target, ListView.Center)

        delegate: Rectangle {
            id: line
            required property int index
            required property string kind
            required property string title
            required property string artist
            required property var plays
            required property bool selected
            required property bool playing
            readonly property bool run: kind !== "entry"
            objectName: (run ? "history-run-" : "history-line-") + index
            width: ListView.view.width
            height: 30 * Theme.textScale
            color: run ? Theme.bgElevated
                 : selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                 : playing ? Qt.rgba(Theme.highlight.r, Theme.highlight.g, Theme.highlight.b, 18 / 255)
                 : view.panel.stripes && index % 2 ? Qt.rgba(Theme.bgElevated.r, Theme.bgElevated.g,
                                                             Theme.bgElevated.b, 128 / 255)
                 : "transparent"
            Row {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 8
                Text {
                    objectName: "title"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.5
                    elide: Text.ElideRight
                    text: line.title
                    color: line.playing ? Theme.accent : Theme.text
                    font.pixelSize: Theme.fontPx
                    font.bold: line.run
                }
                Text {
                    objectName: "artist"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.35
                    elide: Text.ElideRight
                    text: line.artist
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontPx * 0.9
                }
                Text {
                    objectName: "plays"
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.panel && view.panel.view === 1 ? String(line.plays) : ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.9
                }
            }
            MouseArea {
                anchors.fill: parent
                onPressed: (mouse) => view.panel.pressRow(line.index, 1, mouse.modifiers & Qt.ShiftModifier,
                                                          mouse.modifiers & Qt.ControlModifier)
                onDoubleClicked: view.panel.pressRow(line.index, 2, false, false)
            }
        }
    }
}
