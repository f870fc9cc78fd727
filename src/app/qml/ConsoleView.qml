import QtQuick
import QtQuick.Controls
import Zyv.Kit

// The console's page: the toolbar (line count, level and follow chips, Copy,
// Reveal, Clear) over the list of the log's kept lines, newest at the
// bottom. While Follow is on every change scrolls to the end; a wheel turn
// or a press in the list turns it off.
Rectangle {
    id: page
    property var consoleWindow: null

    objectName: "console-page"
    anchors.fill: parent
    color: Theme.bgElevated

    // A level or follow switch: a tab stop that a press, Enter or Space flips.
    component Chip: FocusControl {
        id: chip
        property string label
        property bool ticked
        property string flag
        implicitWidth: chipRow.implicitWidth
        implicitHeight: 16
        ringRadius: 4
        onActivated: page.consoleWindow.toggle(chip.flag)
        Row {
            id: chipRow
            spacing: 4
            CheckBoxMark { ticked: chip.ticked }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: chip.label
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.75
            }
        }
    }

    Rectangle {
        id: toolbar
        width: parent.width
        height: bar.implicitHeight + 16
        color: "transparent"
        Row {
            id: bar
            x: 12
            y: 8
            width: parent.width - 24
            spacing: 8
            Text {
                objectName: "console-count"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, bar.width - chips.width - buttons.width - 2 * bar.spacing)
                elide: Text.ElideRight
                text: page.consoleWindow ? page.consoleWindow.countText : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.75
            }
            Row {
                id: chips
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Chip {
                    objectName: "console-error"
                    label: Kit.rowTexts("console-filter-error").label
                    ticked: page.consoleWindow !== null && page.consoleWindow.showError
                    flag: "error"
                }
                Chip {
                    objectName: "console-warn"
                    label: Kit.rowTexts("console-filter-warn").label
                    ticked: page.consoleWindow !== null && page.consoleWindow.showWarn
                    flag: "warn"
                }
                Chip {
                    objectName: "console-info"
                    label: Kit.rowTexts("console-filter-info").label
                    ticked: page.consoleWindow !== null && page.consoleWindow.showInfo
                    flag: "info"
                }
                Chip {
                    objectName: "console-follow"
                    label: Kit.rowTexts("console-follow").label
                    ticked: page.consoleWindow !== null && page.consoleWindow.follow
                    flag: "follow"
                }
            }
            Row {
                id: buttons
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                SmallButton {
                    label: Kit.rowTexts("console-copy").label
                    icon: "icons/copy.svg"
                    onActivated: page.consoleWindow.copy()
                }
                SmallButton {
                    label: Kit.rowTexts("console-reveal").label
                    icon: "icons/file-text.svg"
                    onActivated: page.consoleWindow.reveal()
                }
                SmallButton {
                    label: Kit.rowTexts("console-clear").label
                    icon: "icons/trash-2.svg"
                    onActivated: page.consoleWindow.clear()
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.border
        }
    }

    ListView {
        id: list
        objectName: "console-body"
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: count > 0
        clip: true
        topMargin: 12
        bottomMargin: 12
        leftMargin: 12
        rightMargin: 28
        boundsBehavior: Flickable.StopAtBounds
        model: page.consoleWindow ? page.consoleWindow.lines : null
        ScrollBar.vertical: ScrollBar {
            policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        delegate: Row {
            required property string time
            required property string text
            required property int level
            width: list.width - 40
            spacing: 8
            Text {
                id: timeText
                textFormat: Text.PlainText
                text: parent.time
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.75
                font.family: "monospace"
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width - timeText.width - 8
                wrapMode: Text.Wrap
                text: parent.text
                color: parent.level === 1 ? Theme.errorText : parent.level === 2 ? Theme.warningText : Theme.text
                font.pixelSize: Theme.fontPx * 0.75
                font.family: "monospace"
            }
        }
        // Seen before the list scrolls or flicks: the user took the view over.
        MouseArea {
            objectName: "console-user-moves"
            parent: list
            anchors.fill: parent
            z: 1
            acceptedButtons: Qt.LeftButton
            onWheel: (wheel) => {
                if (wheel.angleDelta.y !== 0 || wheel.pixelDelta.y !== 0) page.consoleWindow.userMoved()
                wheel.accepted = false
            }
            onPressed: (mouse) => {
                page.consoleWindow.userMoved()
                mouse.accepted = false
            }
        }
        function follow() {
            if (page.consoleWindow && page.consoleWindow.follow) positionViewAtEnd()
        }
        onCountChanged: Qt.callLater(follow)
        Component.onCompleted: Qt.callLater(follow)
    }
    Connections {
        target: page.consoleWindow
        function onChanged() { Qt.callLater(list.follow) }
    }

    Text {
        objectName: "console-empty"
        textFormat: Text.PlainText
        anchors.centerIn: list
        visible: !list.visible
        text: page.consoleWindow ? page.consoleWindow.emptyText : ""
        color: Theme.textFaint
        font.pixelSize: Theme.fontPx * 0.8125
    }
}
