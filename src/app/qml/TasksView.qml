import QtQuick
import QtQuick.Controls
import Zyv.Kit

// The tasks window's page: one card per job, the extra jobs first and set
// off by a rule, the note when no main window is open, and the pass prompt
// the window hosts. The controller rebuilds the rows twice a second while
// work runs; the cards stay and rebind.
Rectangle {
    id: page
    property var tasks: null

    objectName: "tasks-page"
    anchors.fill: parent
    color: Theme.bgElevated

    Flickable {
        id: list
        objectName: "tasks"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        // A control reached with Tab scrolls into sight.
        FocusReveal { flickable: list }

        Column {
            id: column
            x: 12
            y: 12
            width: list.width - 24
            spacing: 12

            Repeater {
                model: page.tasks ? page.tasks.rowCount : 0
                delegate: Column {
                    id: slot
                    required property int index
                    readonly property var row: page.tasks ? page.tasks.rows[index] : null
                    width: column.width
                    spacing: 12

                    Rectangle {
                        id: card
                        objectName: slot.row ? "task-" + slot.row.kind + "-" + slot.row.jobId : ""
                        width: parent.width
                        height: body.implicitHeight + 24
                        radius: 6
                        color: Theme.bgControl
                        border.width: 1
                        border.color: Theme.border

                        Column {
                            id: body
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 8

                            Item {
                                width: parent.width
                                height: Math.max(titleText.implicitHeight, button.implicitHeight)
                                Icon {
                                    id: kindIcon
                                    anchors.verticalCenter: parent.verticalCenter
                                    path: slot.row ? slot.row.icon : ""
                                    size: 14
                                    color: Theme.textMuted
                                }
                                Text {
                                    id: titleText
                                    objectName: "task-title"
                                    textFormat: Text.PlainText
                                    anchors.left: kindIcon.right
                                    anchors.leftMargin: 8
                                    anchors.right: button.left
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    elide: Text.ElideRight
                                    text: slot.row ? slot.row.title : ""
                                    color: Theme.textBright
                                    font.pixelSize: Theme.fontPx
                                }
                                SmallButton {
                                    id: button
                                    objectName: "task-button"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    label: slot.row ? slot.row.buttonLabel : ""
                                    icon: slot.row ? slot.row.buttonIcon : ""
                                    disabled: !(slot.row && slot.row.buttonEnabled)
                                    onActivated: page.tasks.press(slot.row.kind, slot.row.jobId)
                                }
                            }

                            Rectangle {
                                objectName: "task-bar"
                                visible: slot.row !== null && slot.row.running
                                width: parent.width
                                height: 4
                                radius: 2
                                color: Theme.bgRoot
                                Rectangle {
                                    objectName: "task-bar-fill"
                                    height: parent.height
                                    radius: 2
                                    width: parent.width * (slot.row && slot.row.running
                                                           ? slot.row.fraction : 0)
                                    color: Theme.accent
                                }
                            }
                            Text {
                                objectName: "task-status"
                                textFormat: Text.PlainText
                                visible: slot.row !== null && slot.row.running
                                         && text.length > 0
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: slot.row && slot.row.running ? slot.row.status : ""
                                color: Theme.text
                                font.pixelSize: Theme.fontPx * 0.8125
                            }
                            Text {
                                objectName: "task-current"
                                textFormat: Text.PlainText
                                visible: slot.row !== null && slot.row.running
                                         && text.length > 0
                                width: parent.width
                                elide: Text.ElideMiddle
                                text: slot.row && slot.row.running ? slot.row.current : ""
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                            Repeater {
                                model: slot.row && !slot.row.running ? slot.row.lines : []
                                delegate: Text {
                                    textFormat: Text.PlainText
                                    required property string modelData
                                    objectName: "task-line"
                                    width: body.width
                                    wrapMode: Text.Wrap
                                    text: modelData
                                    color: Theme.text
                                    font.pixelSize: Theme.fontPx * 0.8125
                                }
                            }
                            Text {
                                objectName: "task-note"
                                textFormat: Text.PlainText
                                visible: text.length > 0
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: slot.row && !slot.row.running ? slot.row.note : ""
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.75
                            }
                        }
                    }
                    Rectangle {
                        objectName: "tasks-rule"
                        visible: page.tasks !== null && page.tasks.extraCount > 0
                                 && slot.index === page.tasks.extraCount - 1
                        width: parent.width
                        height: 1
                        color: Theme.border
                    }
                }
            }

            Text {
                objectName: "tasks-no-library"
                textFormat: Text.PlainText
                visible: text.length > 0
                width: parent.width
                wrapMode: Text.Wrap
                text: page.tasks ? page.tasks.noLibraryNote : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.8125
            }
        }
    }

    PassPrompt {
        prompt: page.tasks ? page.tasks.prompt : null
    }
}
