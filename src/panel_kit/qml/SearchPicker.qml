import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// A choice from a long list: a select field (named `pickerId`) that opens
// a popover with a search field, the matching items (at most 12 rows show,
// the rest scroll) and a line when nothing matches. Typing narrows the
// list, Up and Down move the highlight, Enter chooses and closes, a click
// on a row chooses (the owner closes the popover if it wants to). The
// current choice carries a check mark and is shown when the popover opens.
// The field is a tab stop; the keys come back to it when the popover closes.
// Its texts are the field's size, so the list reads as the field it opens from.
Item {
    id: picker
    property string pickerId
    property string label
    property string emptyText
    // The search field's hint while it is empty.
    property string placeholder
    property var current  // undefined: no choice
    property var items: []
    readonly property bool opened: popup !== null && popup.visible
    property Popup popup: null
    readonly property alias search: pickerState
    signal chose(var value)
    readonly property real textSize: Theme.fontPx * 0.75

    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight

    function open() {
        if (!popup) popup = popupMaker.createObject(picker)
        popup.open()
    }
    function close() { if (popup) popup.close() }
    function confirm() {
        const chosen = pickerState.confirm()
        if (chosen === undefined) return
        picker.chose(chosen.value)
        if (popup) popup.close()
    }

    PickerSearch {
        id: pickerState
        items: picker.items
    }

    // A tab stop: Enter or Space opens the popover as a click does.
    SelectButton {
        id: field
        objectName: picker.pickerId
        anchors.fill: parent
        label: picker.label
        selected: picker.opened
        onPressed: picker.opened ? picker.close() : picker.open()
    }

    // Made at the first opening and kept: a page of pickers would otherwise
    // build every list it never shows.
    Component {
        id: popupMaker
        Popup {
            objectName: "search-picker-popup"
            y: field.height + 4
            width: 240
            padding: 0
            // Kept inside the window: a field near its right edge would push the
            // list past it.
            margins: 4
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
            onAboutToShow: {
                input.text = ""
                pickerState.showCurrent(picker.current)
            }
            onOpened: {
                input.forceActiveFocus()
                rows.applyPosition()
            }
            // The keys go back to the field when the popover took them away
            // (its search field had them), not to the window's content.
            onClosed: {
                const w = picker.Window.window
                if (w && (!w.activeFocusItem || w.activeFocusItem === w.contentItem))
                    field.forceActiveFocus()
            }

            background: Item {
                KitShadow {
                    radius: 6
                }
                Rectangle {
                    objectName: "search-picker-background"
                    anchors.fill: parent
                    radius: 6
                    color: Theme.bgMenuRaw
                    border.width: 1
                    border.color: Theme.borderLight
                }
            }

            contentItem: Column {
                objectName: "search-picker-body"
                width: 240

                Item {
                    objectName: "search-picker-search"
                    width: parent.width
                    height: searchRow.implicitHeight + 9
                    RowLayout {
                        id: searchRow
                        x: 4
                        y: 4
                        width: parent.width - 8
                        spacing: 4
                        Icon {
                            path: "icons/search.svg"
                            size: Theme.fontPx
                            color: Theme.textMuted
                        }
                        TextField {
                            selectionColor: Theme.accent
                            selectedTextColor: Theme.textOnAccent
                            id: input
                            objectName: "search-picker-input"
                            Layout.fillWidth: true
                            placeholderText: picker.placeholder
                            font.pixelSize: picker.textSize
                            onTextEdited: pickerState.query = text
                            onAccepted: picker.confirm()
                            Keys.onUpPressed: pickerState.moveUp()
                            Keys.onDownPressed: pickerState.moveDown()
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.border
                    }
                }

                Item {
                    width: parent.width
                    height: (pickerState.matchCount > 0 ? rows.height : 66) + 8

                    ListView {
                        id: rows
                        objectName: "search-picker-rows"
                        x: 4
                        y: 4
                        width: parent.width - 8
                        height: pickerState.listHeight
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: pickerState.model
                        function applyPosition() {
                            if (Math.abs(contentY - pickerState.listPosition) > 0.5)
                                contentY = pickerState.listPosition
                        }
                        onMovementEnded: pickerState.listPosition = contentY
                        onContentYChanged: if (moving) pickerState.listPosition = contentY
                        // A timer rather than Qt.callLater: the picker's state can
                        // change while its engine is going down, when the Qt
                        // global no longer offers callLater.
                        Timer {
                            id: positionLater
                            interval: 0
                            onTriggered: rows.applyPosition()
                        }
                        Connections {
                            target: pickerState
                            function onListPositionChanged() { positionLater.restart() }
                            function onMatchesChanged() {
                                // A new item list clears the query: the field follows.
                                if (input.text !== pickerState.query) input.text = pickerState.query
                                positionLater.restart()
                            }
                        }

                        delegate: Item {
                            id: row
                            required property int index
                            required property string label
                            required property string icon
                            required property bool current
                            required property bool highlighted
                            objectName: "search-picker-row-" + index
                            width: rows.width
                            height: pickerState.rowHeight

                            Rectangle {
                                objectName: "row-background"
                                anchors.fill: parent
                                radius: 6
                                color: row.highlighted || rowArea.containsMouse ? Theme.bgMenuHover
                                                                                 : "transparent"
                            }
                            RowLayout {
                                x: 8
                                width: parent.width - 16
                                height: parent.height
                                spacing: 4
                                Icon {
                                    visible: row.icon.length > 0
                                    path: row.icon
                                    size: Theme.fontPx
                                    color: Theme.text
                                }
                                Item {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 0
                                    Layout.fillHeight: true
                                    clip: true
                                    Text {
                                        objectName: "row-label"
                                        textFormat: Text.PlainText
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: row.label
                                        wrapMode: Text.NoWrap
                                        color: Theme.text
                                        font.pixelSize: picker.textSize
                                    }
                                }
                                Icon {
                                    objectName: "row-check"
                                    visible: row.current
                                    path: "icons/check.svg"
                                    size: 12
                                    color: Theme.accent
                                }
                            }
                            MouseArea {
                                id: rowArea
                                anchors.fill: parent
                                hoverEnabled: true
                                acceptedButtons: Qt.LeftButton
                                cursorShape: Qt.PointingHandCursor
                                onPressed: picker.chose(pickerState.valueAt(row.index))
                            }
                        }
                    }

                    Item {
                        objectName: "search-picker-empty"
                        visible: pickerState.matchCount === 0
                        x: 4
                        y: 4
                        width: parent.width - 8
                        height: 66
                        Text {
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: picker.emptyText
                            color: Theme.textMuted
                            font.pixelSize: picker.textSize
                        }
                    }
                }
            }
        }
    }
}
