import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Zyv.Kit
import Zyv.PanelApi

// The AutoEq window: the search field with Search and Import, one status
// line, and the results with Apply and Save per row. Everything is read from
// `autoeq`; rows act only through their buttons.
Rectangle {
    id: page
    property var autoeq: null

    objectName: "autoeq-page"
    anchors.fill: parent
    color: Theme.bgElevated

    Component.onCompleted: field.takeFocus()

    // Every change makes the rows again, and the row control that had the
    // keys goes with them: they pass to the same control of the same row,
    // else the row's other button, else the row itself until a button is
    // back (while a fetch runs); with no rows left, to the search field.
    // The keys the user took elsewhere stay there.
    property int keysRow: -1
    property string keysKind: ""
    function rowStops(item) {
        const out = []
        const walk = (i) => {
            for (let c = 0; c < i.children.length; ++c) {
                const child = i.children[c]
                if (!child.visible) continue
                if (child.activeFocusOnTab || /^autoeq-row-/.test(child.objectName)) out.push(child)
                walk(child)
            }
        }
        walk(item)
        return out
    }
    function inRow(item, name) {
        for (const stop of page.rowStops(item))
            if (stop.objectName === name) return stop
        return null
    }
    function refocus() {
        if (page.keysRow < 0) return
        const focused = page.Window.activeFocusItem
        // The list hands lost keys to its current row: that is no choice
        // of the user's, who reaches rows only through their buttons.
        const lost = !focused || !focused.visible || focused === page.Window.contentItem
                     || focused === page || focused === list || focused === list.contentItem
                     || /^autoeq-row-/.test(focused.objectName)
        if (!lost && page.rowStops(list.contentItem).indexOf(focused) >= 0) return
        if (!lost) {
            page.keysRow = -1
            return
        }
        if (list.count === 0 || !list.visible) {
            page.keysRow = -1
            field.takeFocus()
            return
        }
        const at = Math.min(page.keysRow, list.count - 1)
        list.positionViewAtIndex(at, ListView.Contain)
        const row = list.itemAtIndex(at)
        if (!row) return
        const other = page.keysKind === "apply" ? "save" : "apply"
        const next = page.inRow(row, "autoeq-" + page.keysKind) || page.inRow(row, "autoeq-" + other)
                     || row
        const kind = page.keysKind
        next.forceActiveFocus(Qt.TabFocusReason)
        // The row holding them for a while still means the control pressed.
        page.keysKind = kind
    }
    Connections {
        target: page.autoeq
        function onChanged() {
            if (page.keysRow >= 0) Qt.callLater(page.refocus)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            LineInput {
                id: field
                objectName: "autoeq-search-field"
                Layout.fillWidth: true
                placeholder: I18n.t("autoeq-placeholder")
                onEdited: (text) => page.autoeq.search(text)
                onAccepted: page.autoeq.search(text)
            }
            SmallButton {
                objectName: "autoeq-search-btn"
                label: I18n.t("autoeq-search")
                icon: "icons/search.svg"
                onActivated: page.autoeq.search(field.text)
            }
            SmallButton {
                objectName: "autoeq-import-btn"
                label: I18n.t("autoeq-import-file")
                icon: "icons/download.svg"
                onActivated: page.autoeq.importFile()
            }
        }

        // The status line: loading, else the error, else the information.
        Rectangle {
            objectName: "autoeq-status"
            readonly property int kind: !page.autoeq ? 0
                                        : page.autoeq.loading ? 1
                                        : page.autoeq.errorText.length > 0 ? 2
                                        : page.autoeq.infoText.length > 0 ? 3 : 0
            visible: kind !== 0
            Layout.fillWidth: true
            implicitHeight: 28
            radius: 6
            color: kind === 1 ? Theme.bgControl
                 : kind === 2 ? Qt.rgba(Theme.fixedRed.r, Theme.fixedRed.g, Theme.fixedRed.b, 24 / 255)
                 : Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 20 / 255)
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 6
                BusyIndicator {
                    visible: parent.parent.kind === 1
                    running: visible
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    padding: 0
                }
                Icon {
                    visible: parent.parent.kind === 3
                    path: "icons/check.svg"
                    size: 12
                    color: Theme.accent
                }
                Text {
                    objectName: "autoeq-status-text"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: parent.parent.kind === 1 ? I18n.t("autoeq-loading")
                        : parent.parent.kind === 2 ? page.autoeq.errorText
                        : parent.parent.kind === 3 ? page.autoeq.infoText : ""
                    color: parent.parent.kind === 1 ? Theme.textFaint
                         : parent.parent.kind === 2 ? Theme.errorText : Theme.accent
                    font.pixelSize: Theme.fontPx * 0.8
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Text {
                objectName: "autoeq-empty"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: text.length > 0
                text: page.autoeq ? page.autoeq.emptyText : ""
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.85
            }
            ListView {
                id: list
                objectName: "autoeq-results"
                anchors.fill: parent
                visible: page.autoeq !== null && page.autoeq.emptyText.length === 0
                clip: true
                spacing: 2
                model: page.autoeq ? page.autoeq.rows : []
                ScrollBar.vertical: ScrollBar {}
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property var modelData
                    objectName: "autoeq-row-" + index
                    width: list.width
                    height: 40
                    radius: 6
                    color: rowArea.containsMouse ? Theme.bgControl : "transparent"
                    FocusRing {
                        focused: row.activeFocus
                        controlRadius: row.radius
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }
                    Column {
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.right: buttons.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            elide: Text.ElideRight
                            text: row.modelData.name
                            color: Theme.text
                            font.pixelSize: Theme.fontPx * 0.85
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            elide: Text.ElideRight
                            text: row.modelData.source
                            color: Theme.textFaint
                            font.pixelSize: Theme.fontPx * 0.7
                        }
                    }
                    Row {
                        id: buttons
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Repeater {
                            model: [{ kind: "apply", state: row.modelData.apply, label: "autoeq-apply",
                                      done: "autoeq-applied" },
                                    { kind: "save", state: row.modelData.save, label: "autoeq-save",
                                      done: "autoeq-saved" }]
                            delegate: Item {
                                required property var modelData
                                width: Math.max(spinner.width, badge.implicitWidth, button.implicitWidth)
                                height: 24
                                BusyIndicator {
                                    id: spinner
                                    objectName: "autoeq-" + modelData.kind + "-busy"
                                    anchors.centerIn: parent
                                    visible: modelData.state === "busy"
                                    running: visible
                                    width: 16
                                    height: 16
                                    padding: 0
                                }
                                Row {
                                    id: badge
                                    objectName: "autoeq-" + modelData.kind + "-done"
                                    anchors.centerIn: parent
                                    visible: modelData.state === "done"
                                    spacing: 4
                                    Icon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        path: "icons/check.svg"
                                        size: 12
                                        color: Theme.accent
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        text: I18n.t(modelData.done)
                                        color: Theme.accent
                                        font.pixelSize: Theme.fontPx * 0.75
                                    }
                                }
                                SmallButton {
                                    id: button
                                    objectName: "autoeq-" + modelData.kind
                                    anchors.centerIn: parent
                                    visible: modelData.state === "button"
                                    label: I18n.t(modelData.label)
                                    onActiveFocusChanged: if (activeFocus) {
                                        page.keysRow = row.index
                                        page.keysKind = modelData.kind
                                    }
                                    onActivated: {
                                        page.keysRow = row.index
                                        page.keysKind = modelData.kind
                                        if (modelData.kind === "apply") page.autoeq.apply(row.index)
                                        else page.autoeq.save(row.index)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
