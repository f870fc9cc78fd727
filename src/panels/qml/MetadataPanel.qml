import QtQuick
import QtQuick.Controls
import Zyv.Kit
import Zyv.PanelApi

// The metadata panel: the shown track's fields as a title-led sheet or a
// striped table over its cover, the library's totals, a one-line message,
// or the edit form. Everything shown comes from the panel; clicks and right
// presses go back to it.
Rectangle {
    id: view
    property var panel
    objectName: "metadata-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    readonly property string face: panel ? panel.face : ""
    // The one-line message ("No track") stands where the sheet puts it in
    // either display, not flush against the table's edge.
    readonly property bool table: !!panel && panel.table && face !== "edit" && face !== "message"
    readonly property int align: panel ? panel.align : 0
    readonly property int valign: panel ? panel.valign : 1
    readonly property real labelWidth: table ? 110 : 84

    function hAlign(item, width) {
        return align === 1 ? (width - item.width) / 2 : align === 2 ? width - item.width : 0
    }

    Rectangle {
        id: toolbar
        objectName: "metadata-toolbar"
        visible: !!view.panel && view.panel.editButton
        width: parent.width
        height: visible ? 36 : 0
        color: Theme.bgToolbar
        IconButton {
            objectName: "metadata-edit"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            icon: "icons/pencil.svg"
            active: !!view.panel && view.panel.editing
            onActivated: view.panel.toggleEdit()
        }
    }

    // A right press anywhere on the body opens the panel's own menu; a row
    // pressed first arms its copy entry.
    MouseArea {
        anchors.fill: body
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => {
            menu.model = view.panel.contextMenu()
            menu.x = mouse.x; menu.y = mouse.y + body.y
            menu.open()
        }
    }

    PopupMenu { id: menu; objectName: "metadata-menu" }

    Item {
        id: body
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        Image {
            objectName: "metadata-cover"
            anchors.fill: parent
            visible: source != ""
            source: view.panel ? view.panel.coverUrl : ""
            fillMode: Image.PreserveAspectCrop
            opacity: view.panel ? view.panel.coverOpacity : 0
            asynchronous: true
        }

        // A value Tab reaches below the fold scrolls into sight.
        FocusReveal { flickable: scroller }

        Flickable {
            id: scroller
            objectName: view.face === "edit" ? "metadata-edit"
                        : view.table ? "metadata-table" : "metadata-sheet"
            anchors.fill: parent
            contentWidth: width
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Item {
                id: content
                width: scroller.width
                height: Math.max(inner.height, scroller.height)
                Column {
                    id: inner
                    y: content.height > height
                       ? (view.valign === 0 ? 0 : view.valign === 1 ? (content.height - height) / 2
                                                                    : content.height - height)
                       : 0
                    x: view.table ? 0 : view.hAlign(inner, content.width)
                    width: view.table ? content.width : Math.min(implicitWidth, content.width)
                    padding: view.table ? 0 : 12
                    topPadding: view.table ? 4 : 12
                    bottomPadding: view.table ? 4 : 12
                    spacing: 2

                    Text {
                        objectName: "metadata-message"
                        textFormat: Text.PlainText
                        visible: view.face === "message"
                        text: view.panel && view.face === "message" ? view.panel.title : ""
                        color: Theme.textFaint
                        font.pixelSize: Theme.fontPx
                    }

                    // The sheet's head: title, then artist.
                    ValueText {
                        objectName: "metadata-title"
                        visible: !view.table && (view.face === "track" || view.face === "summary")
                        text: view.panel ? view.panel.title : ""
                        reading: view.panel && view.face === "track" ? view.panel.titleReading : ""
                        query: view.panel && view.panel.titleId !== "" && view.face === "track" ? 6 : 0
                        valueId: view.panel ? view.panel.titleId : ""
                        color: Theme.textBright
                        size: Theme.fontPx * 1.125
                        maxWidth: content.width - 24
                        label: I18n.t("info-item-title")
                    }
                    ValueText {
                        objectName: "metadata-artist"
                        visible: !view.table && view.face === "track" && text.length > 0
                        text: view.panel ? view.panel.artist : ""
                        reading: view.panel ? view.panel.artistReading : ""
                        query: view.panel && view.panel.artistId !== "" ? 1 : 0
                        valueId: view.panel ? view.panel.artistId : ""
                        color: Theme.textMuted
                        maxWidth: content.width - 24
                        label: I18n.t("head-piece-artist")
                    }
                    Item {
                        width: 1; height: 10
                        visible: !view.table && rows.count > 0
                    }

                    Repeater {
                        id: rows
                        model: view.panel && view.face !== "edit" ? view.panel.rows : []
                        delegate: Rectangle {
                            id: row
                            required property var modelData
                            required property int index
                            objectName: "metadata-row-" + index
                            width: view.table ? inner.width : Math.min(rowLine.implicitWidth, content.width - 24)
                            height: rowLine.height + (view.table ? 6 : 0)
                            color: view.table && view.panel.stripes && index % 2 === 1
                                   ? Qt.rgba(Theme.bgElevated.r, Theme.bgElevated.g, Theme.bgElevated.b, 128 / 255)
                                   : "transparent"
                            Rectangle {
                                visible: view.table && view.panel.rowBorders
                                anchors.bottom: parent.bottom
                                width: parent.width; height: 1
                                color: Theme.border
                            }
                            // A sheet row is only as wide as its text; the press
                            // reaches across the whole sheet, or a press beside a
                            // short value would leave the row pressed before armed.
                            MouseArea {
                                objectName: "metadata-row-press-" + row.index
                                width: view.table ? parent.width : inner.width
                                height: parent.height
                                acceptedButtons: Qt.RightButton
                                enabled: view.face === "track"
                                onPressed: (mouse) => {
                                    view.panel.rowPressed(row.modelData.label, row.modelData.copy)
                                    mouse.accepted = false
                                }
                            }
                            Row {
                                id: rowLine
                                x: view.table ? 12 : 0
                                y: view.table ? 3 : 0
                                spacing: 8
                                Text {
                                    textFormat: Text.PlainText
                                    width: view.labelWidth
                                    text: row.modelData.label
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx
                                    elide: Text.ElideRight
                                    anchors.verticalCenter: view.table ? parent.verticalCenter : undefined
                                }
                                FieldValue {
                                    entry: row.modelData
                                    maxWidth: (view.table ? inner.width - 24 : content.width - 24) - view.labelWidth - 8
                                    onPicked: (field, text) => view.panel.valueClicked(field, text)
                                }
                            }
                        }
                    }

                    // The edit form.
                    Column {
                        id: form
                        objectName: "metadata-form"
                        visible: view.face === "edit"
                        width: Math.min(420 - 24, content.width - 24)
                        spacing: 2
                        KeyContext.context: visible ? "SearchInput" : ""
                        Keys.onEscapePressed: view.panel.cancelEdit()
                        // Counted, not listed: a redraw hands out a new list,
                        // and a list model would make every input anew, losing
                        // the focus and the cursor of the one being typed in.
                        Repeater {
                            model: view.panel && view.face === "edit" ? view.panel.editCount : 0
                            delegate: Row {
                                id: editRow
                                required property int index
                                readonly property var modelData: view.panel && index < view.panel.editRows.length
                                                                 ? view.panel.editRows[index] : ({label: "", text: ""})
                                spacing: 8
                                width: form.width
                                Text {
                                    textFormat: Text.PlainText
                                    width: 84
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: editRow.modelData.label
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx
                                    elide: Text.ElideRight
                                }
                                TextField {
                                    selectionColor: Theme.accent
                                    selectedTextColor: Theme.textOnAccent
                                    objectName: "metadata-input-" + editRow.index
                                    width: form.width - 92
                                    text: editRow.modelData.text
                                    focus: editRow.index === 0
                                    selectByMouse: true
                                    font.pixelSize: Theme.fontPx
                                    color: Theme.text
                                    onTextEdited: view.panel.setEditText(editRow.index, text)
                                    onAccepted: view.panel.saveEdit()
                                    Keys.onEscapePressed: view.panel.cancelEdit()
                                    Component.onCompleted: if (editRow.index === 0) forceActiveFocus()
                                }
                            }
                        }
                        Text {
                            objectName: "metadata-romanize-note"
                            textFormat: Text.PlainText
                            visible: text.length > 0
                            topPadding: 4
                            width: form.width
                            wrapMode: Text.Wrap
                            text: view.panel ? view.panel.romanizeNote : ""
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx
                        }
                        Text {
                            objectName: "metadata-error-note"
                            textFormat: Text.PlainText
                            visible: text.length > 0
                            topPadding: 4
                            width: form.width
                            wrapMode: Text.Wrap
                            text: view.panel ? view.panel.errorNote : ""
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx
                        }
                        Row {
                            topPadding: 4
                            spacing: 8
                            readonly property bool ready: !!view.panel && view.panel.tagsLoaded && !view.panel.saving
                            SmallButton {
                                objectName: "metadata-save"
                                icon: "icons/check.svg"
                                label: I18n.t("metadata-edit-save")
                                disabled: !parent.ready
                                onActivated: view.panel.saveEdit()
                            }
                            SmallButton {
                                objectName: "metadata-cancel"
                                icon: "icons/close.svg"
                                label: I18n.t("bake-cancel")
                                disabled: !!view.panel && view.panel.saving
                                onActivated: view.panel.cancelEdit()
                            }
                            SmallButton {
                                objectName: "metadata-romanize"
                                icon: "icons/globe.svg"
                                label: I18n.t("metadata-romanize")
                                disabled: !parent.ready
                                onActivated: view.panel.romanizeSortNames()
                            }
                        }
                    }
                }
            }
        }
    }

    // One text value with its reading (the sort name, faint, in brackets);
    // a clickable one narrows the shared query.
    component ValueText: Row {
        id: valueText
        property alias text: main.text
        property string reading
        property int query: 0
        property real maxWidth: 200
        property real size: Theme.fontPx
        property color color: Theme.text
        property string label
        property string valueId
        Text {
            id: main
            objectName: valueText.valueId
            textFormat: Text.PlainText
            width: Math.min(implicitWidth, valueText.maxWidth - (readingText.visible ? readingText.width : 0))
            color: valueText.color
            font.pixelSize: valueText.size
            elide: Text.ElideRight
            maximumLineCount: 1
            // A right press arms the copy entry even where a click filters
            // nothing (a title the library does not hold).
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onPressed: (mouse) => {
                    // The library totals' title copies nothing, as their rows.
                    if (view.face === "track") view.panel.rowPressed(valueText.label, valueText.text)
                    mouse.accepted = false
                }
            }
            // A value that filters is a tab stop; Enter or Space filters as
            // a click does.
            FocusControl {
                anchors.fill: parent
                disabled: valueText.query <= 0
                cursorShape: Qt.PointingHandCursor
                ringRadius: 4
                byClick: true
                onActivated: view.panel.valueClicked(valueText.query, valueText.text)
            }
        }
        Text {
            id: readingText
            objectName: valueText.objectName.length > 0 ? valueText.objectName + "-reading" : ""
            textFormat: Text.PlainText
            visible: valueText.reading.length > 0
            width: Math.min(implicitWidth, valueText.maxWidth / 2)
            text: " (" + valueText.reading + ")"
            color: Theme.textFaint
            font.pixelSize: valueText.size
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    component FieldValue: Item {
        id: value
        property var entry
        property real maxWidth: 200
        signal picked(int field, string text)
        implicitWidth: Math.min(shape.implicitWidth, maxWidth)
        implicitHeight: Math.max(shape.implicitHeight, Theme.fontPx * 1.3)
        width: implicitWidth
        height: implicitHeight
        Item {
            id: shape
            implicitWidth: entry.kind === "list" ? Math.min(chips.implicitWidth, value.maxWidth)
                          : entry.kind === "text" ? parts.implicitWidth
                          : entry.kind === "loading" ? 16 : none.implicitWidth
            implicitHeight: entry.kind === "list" ? chips.height : Theme.fontPx * 1.3
            Row {
                id: parts
                visible: value.entry.kind === "text"
                Repeater {
                    model: value.entry.kind === "text" ? value.entry.parts : []
                    delegate: Row {
                        id: part
                        required property string modelData
                        required property int index
                        Text {
                            textFormat: Text.PlainText
                            visible: part.index > 0
                            text: "; "
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx
                        }
                        Text {
                            objectName: value.entry.query > 0 && value.entry.partIds
                                        ? (value.entry.partIds[part.index] || "") : ""
                            textFormat: Text.PlainText
                            width: Math.min(implicitWidth, value.maxWidth - (partReading.visible ? partReading.width : 0))
                            text: part.modelData
                            color: Theme.text
                            font.pixelSize: Theme.fontPx
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            FocusControl {
                                anchors.fill: parent
                                disabled: value.entry.query <= 0
                                ringRadius: 4
                                byClick: true
                                onActivated: value.picked(value.entry.query, part.modelData)
                            }
                        }
                        Text {
                            id: partReading
                            textFormat: Text.PlainText
                            visible: !!value.entry.reading && part.index === 0
                            width: Math.min(implicitWidth, value.maxWidth / 2)
                            text: visible ? " (" + value.entry.reading + ")" : ""
                            color: Theme.textFaint
                            font.pixelSize: Theme.fontPx
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
            }
            Flow {
                id: chips
                visible: value.entry.kind === "list"
                width: value.maxWidth
                spacing: 4
                Repeater {
                    model: value.entry.kind === "list" ? value.entry.items : []
                    delegate: Rectangle {
                        id: chip
                        required property string modelData
                        required property int index
                        readonly property bool clickable: !!value.entry.chipIds
                                                          && value.entry.chipIds.length > 0
                        objectName: clickable ? value.entry.chipIds[index] : ""
                        width: chipText.implicitWidth + 16
                        height: chipText.implicitHeight + 2
                        radius: height / 2
                        color: Theme.bgControl
                        Text {
                            id: chipText
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: chip.modelData
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        FocusControl {
                            anchors.fill: parent
                            disabled: !chip.clickable
                            ringRadius: chip.radius
                            byClick: true
                            onActivated: value.picked(4, chip.modelData)
                        }
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    visible: text.length > 0
                    text: value.entry.kind === "list" ? value.entry.note : ""
                    color: Theme.textFaint
                    font.pixelSize: Theme.fontPx * 0.75
                }
            }
            Loader {
                objectName: "metadata-value-busy"
                active: value.entry.kind === "loading"
                visible: active
                sourceComponent: Spinner { size: 16; color: Theme.accent }
            }
            Text {
                id: none
                textFormat: Text.PlainText
                visible: value.entry.kind === "empty"
                text: value.entry.kind === "empty" ? value.entry.text : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx
            }
        }
    }
}
