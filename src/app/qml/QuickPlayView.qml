import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The quick play prompt: the query field with the options button, the scope
// chip, the options, the results, the syntax help, the footer of chips and
// the status line. Its keys and clicks go to the prompt; a focus that leaves
// the prompt dismisses it.
FocusScope {
    id: root
    property var prompt: null
    readonly property real scale: Theme.fontPx / 16
    readonly property real rowHeight: prompt ? prompt.rowUnits * scale : 30
    // The host's room for the whole prompt: the list gets what the other
    // parts leave of it, so the footer always shows; more results scroll.
    property real maxHeight: Infinity
    // Read from what the parts ask for, not what the layout gave them. The
    // open options and the syntax help share what the footer and one list
    // row leave, each getting at least half when both need more than there
    // is; a part cut short scrolls, so each of its rows can still be reached.
    readonly property real fixedHeight: 2 + inputRow.Layout.preferredHeight
                                        + scopeItem.Layout.preferredHeight
                                        + footerRow.Layout.preferredHeight
                                        + statusLine.Layout.preferredHeight
    readonly property real sharedRoom: Math.max(0, maxHeight - fixedHeight - rowHeight)
    readonly property real optionsNeed: optionsPanel.visible ? optionsColumn.implicitHeight + 20 : 0
    readonly property real syntaxNeed: syntaxHelp.visible ? syntaxColumn.implicitHeight + 1 : 0
    readonly property real optionsRoom: Math.min(optionsNeed, Math.max(sharedRoom / 2,
                                                                       sharedRoom - syntaxNeed))
    readonly property real syntaxRoom: Math.min(syntaxNeed, Math.max(0, sharedRoom - optionsRoom))

    objectName: "quick-play"
    width: prompt && prompt.embedded ? (parent ? parent.width : 560) : 560
    // Embedded in a window of its own, the prompt fills it and the list takes the rest.
    readonly property bool fills: prompt !== null && prompt.embedded && parent !== null
    height: fills ? parent.height : column.implicitHeight + 2
    // A result's menu takes the keys while it is open; the prompt stays.
    property bool menuShown: false
    onActiveFocusChanged: if (!activeFocus && prompt && !menuShown) prompt.dismiss()
    function takeFocus() { field.forceActiveFocus() }
    // A prompt may come with a query already in it.
    function showQuery() { if (prompt && field.text !== prompt.query) field.text = prompt.query }
    onPromptChanged: showQuery()
    Component.onCompleted: showQuery()

    Connections {
        target: root.prompt
        function onScrollTo(index) { if (index === 0) hits.positionViewAtBeginning()
                                     else hits.positionViewAtIndex(index, ListView.Contain) }
        function onFocusField() { field.forceActiveFocus() }
        function onQueryChanged() { if (field.text !== root.prompt.query) field.text = root.prompt.query }
    }

    // Embedded, the window's own ground shows through.
    Rectangle {
        anchors.fill: parent
        color: root.prompt && root.prompt.embedded ? "transparent" : Theme.bgMenuRaw
        border.width: root.prompt && root.prompt.embedded ? 0 : 1
        border.color: Theme.borderLight
    }

    ColumnLayout {
        id: column
        x: 1
        y: 1
        width: parent.width - 2
        height: root.fills ? parent.height - 2 : implicitHeight
        spacing: 0

        // The input row.
        Rectangle {
            id: inputRow
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            color: "transparent"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            TextInput {
                selectionColor: Theme.accent
                selectedTextColor: Theme.textOnAccent
                activeFocusOnTab: true
                id: field
                objectName: "quick-play-query"
                anchors.left: parent.left
                anchors.right: optionsButton.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 12
                anchors.rightMargin: 8
                color: Theme.text
                font.pixelSize: Theme.fontPx * 1.1
                clip: true
                selectByMouse: true
                focus: true
                onTextEdited: {
                    root.prompt.edit(text)
                    suggestions.ask()
                }
                onActiveFocusChanged: if (!activeFocus && root.prompt) root.prompt.completions.close()
                Keys.onPressed: (event) => {
                    // An open completion menu takes Up, Down, Tab, Enter and Escape first.
                    if (suggestions.key(event)) { event.accepted = true; return }
                    if (event.key === Qt.Key_Up) { root.prompt.moveCursor(-1); event.accepted = true }
                    else if (event.key === Qt.Key_Down) { root.prompt.moveCursor(1); event.accepted = true }
                    else if (event.key === Qt.Key_PageUp) { root.prompt.moveCursor(-10); event.accepted = true }
                    else if (event.key === Qt.Key_PageDown) { root.prompt.moveCursor(10); event.accepted = true }
                    else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        root.prompt.submit(); event.accepted = true
                    } else if (event.key === Qt.Key_Escape) { root.prompt.dismiss(); event.accepted = true }
                    else if (event.matches(StandardKey.SelectAll)) {
                        // Left to the field, it selects the text.
                        event.accepted = root.prompt.selectAll()
                    }
                }
                Text {
                    objectName: "quick-play-placeholder"
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: field.text.length === 0
                    text: Kit.rowTexts("quick-play-search-placeholder").label
                    color: Theme.textFaint
                    font: field.font
                    elide: Text.ElideRight
                }
            }
            CompletionPopup {
                id: suggestions
                x: field.x
                width: Math.max(field.width, 220)
                menu: root.prompt ? root.prompt.completions : null
                input: field
                onChosen: (row) => takeRow(row)
                onTaken: root.prompt.edit(field.text)
            }
            Rectangle {
                id: optionsButton
                objectName: "quick-play-options-button"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                radius: 5
                color: root.prompt && root.prompt.optionsOpen ? Theme.bgControlActive : "transparent"
                Icon {
                    anchors.centerIn: parent
                    path: "icons/sliders-horizontal.svg"
                    size: 16
                    color: root.prompt && root.prompt.optionsOpen ? Theme.text : Theme.textMuted
                }
                MouseArea { anchors.fill: parent; onClicked: { root.prompt.toggleOptions(); root.takeFocus() } }
            }
        }

        // The scope chip.
        Item {
            id: scopeItem
            visible: root.prompt !== null && root.prompt.hasScope
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 30 : 0
            Rectangle {
                objectName: "quick-play-scope"
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                height: 22
                width: scopeRow.implicitWidth + 16
                radius: 11
                color: Theme.bgControl
                Row {
                    id: scopeRow
                    anchors.centerIn: parent
                    spacing: 6
                    Text {
                        objectName: "quick-play-scope-label"
                        textFormat: Text.PlainText
                        width: Math.min(implicitWidth, root.width - 60)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        text: root.prompt ? root.prompt.scopeLabel : ""
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.85
                    }
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        path: "icons/close.svg"
                        size: 10
                        color: Theme.textMuted
                        MouseArea { anchors.fill: parent; onClicked: { root.prompt.clearScope(); root.takeFocus() } }
                    }
                }
            }
        }

        // The options.
        Flickable {
            id: optionsPanel
            objectName: "quick-play-options"
            visible: root.prompt !== null && root.prompt.optionsOpen
            Layout.fillWidth: true
            Layout.margins: visible ? 10 : 0
            Layout.preferredHeight: Math.max(0, root.optionsRoom - 20)
            contentHeight: optionsColumn.implicitHeight
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            // In the panel's right margin, clear of the switches.
            ScrollBar.vertical: ScrollBar {
                parent: root
                x: column.x + optionsPanel.x + optionsPanel.width + 1
                y: column.y + optionsPanel.y
                width: 8
                height: optionsPanel.height
                policy: optionsPanel.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            Column {
                id: optionsColumn
                width: optionsPanel.width
                spacing: 8
                Repeater {
                    model: root.prompt ? root.prompt.options : []
                    delegate: SettingRow {
                        width: parent.width
                        messageId: modelData.id
                        Toggle {
                            objectName: "quick-play-option-" + index
                            on: modelData.on
                            // The switch takes the focus on a press; the keys stay the query's
                            // (first: the flip rebuilds this row).
                            onActivated: { root.takeFocus(); root.prompt.flipOption(index) }
                        }
                    }
                }
            }
        }

        // The results.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: root.fills
            Layout.preferredHeight: root.prompt
                ? Math.max(root.rowHeight, Math.min(root.rowHeight * root.prompt.modalRows,
                                                    root.maxHeight - root.fixedHeight
                                                    - root.optionsRoom - root.syntaxRoom))
                : 30
            Text {
                objectName: "quick-play-empty"
                textFormat: Text.PlainText
                visible: root.prompt !== null && root.prompt.total === 0 && !root.prompt.busy
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                text: root.prompt ? root.prompt.emptyText : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx
            }
            ListView {
                id: hits
                objectName: "quick-play-hits"
                anchors.fill: parent
                visible: root.prompt !== null && root.prompt.total > 0
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.prompt ? root.prompt.model : null
                reuseItems: true
                delegate: Rectangle {
                    id: line
                    required property int index
                    required property string title
                    required property string reading
                    required property string subtitle
                    required property string trailing
                    required property bool isGroup
                    required property bool isRadio
                    required property bool selected
                    required property bool highlight
                    required property var cover
                    objectName: "quick-play-row-" + index
                    width: ListView.view.width
                    height: root.rowHeight
                    color: highlight ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 61 / 255)
                         : selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 38 / 255)
                         : "transparent"
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onPressed: (mouse) => {
                            if (mouse.button !== Qt.RightButton) return
                            const menu = root.prompt.rowMenu(line.index)
                            if (!menu) return
                            const at = mapToItem(root, mouse.x, mouse.y)
                            root.menuShown = true
                            resultMenu.model = menu
                            resultMenu.x = at.x
                            resultMenu.y = at.y
                            resultMenu.open()
                        }
                        onClicked: (mouse) => {
                            if (mouse.button === Qt.LeftButton)
                                root.prompt.clickRow(line.index, mouse.modifiers)
                        }
                        onDoubleClicked: (mouse) => {
                            if (mouse.button === Qt.LeftButton) root.prompt.doubleClickRow(line.index)
                        }
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 8
                        Item {
                            visible: line.isRadio
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            Icon { anchors.centerIn: parent; path: "icons/radio.svg"; size: 14 }
                        }
                        CoverCell {
                            objectName: "quick-play-cover-" + line.index
                            visible: !line.isRadio && root.prompt !== null && root.prompt.showCover
                            size: 36
                            image: line.cover
                        }
                        Column {
                            Layout.fillWidth: true
                            // Names are outside text: a tab or line break in
                            // one keeps to its line (a break drawn as a
                            // space), cut with "…" as the library's cells are,
                            // and one in a right-to-left script starts at the
                            // left as the others do.
                            Text {
                                objectName: "quick-play-title-" + line.index
                                horizontalAlignment: Text.AlignLeft
                                textFormat: Text.PlainText
                                width: parent.width
                                text: Kit.oneLine(line.reading.length > 0
                                                  ? line.title + " (" + line.reading + ")" : line.title)
                                color: Theme.text
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: Theme.fontPx
                            }
                            Text {
                                objectName: "quick-play-subtitle-" + line.index
                                horizontalAlignment: Text.AlignLeft
                                textFormat: Text.PlainText
                                width: parent.width
                                visible: root.prompt !== null && root.prompt.showSubtitle && line.subtitle.length > 0
                                text: Kit.oneLine(line.subtitle)
                                color: Theme.textSecondary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: Theme.fontPx * 0.8
                            }
                        }
                        Text {
                            objectName: "quick-play-right"
                            textFormat: Text.PlainText
                            visible: line.isGroup || (root.prompt !== null && root.prompt.showDuration)
                            text: line.trailing
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.85
                        }
                    }
                }
            }
        }

        // The syntax help.
        Item {
            id: syntaxHelp
            objectName: "quick-play-syntax"
            visible: root.prompt !== null && root.prompt.syntaxOpen
            Layout.preferredHeight: root.syntaxRoom
            Layout.fillWidth: true
            clip: true
            Rectangle { width: parent.width; height: 1; color: Theme.border }
            Flickable {
                id: syntaxScroll
                objectName: "quick-play-syntax-rows"
                y: 1
                width: parent.width
                height: Math.max(0, parent.height - 1)
                contentHeight: syntaxColumn.implicitHeight
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: syntaxScroll.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }
                Column {
                    id: syntaxColumn
                    x: 10
                    width: syntaxScroll.width - 20
                    topPadding: 8
                    bottomPadding: 8
                    spacing: 6
                    Text {
                        textFormat: Text.PlainText
                        text: Kit.rowTexts("quick-play-syntax-title").label
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.85
                    }
                    Repeater {
                        model: root.prompt ? root.prompt.syntaxRows : []
                        delegate: Row {
                            spacing: 8
                            Rectangle {
                                width: example.implicitWidth + 8
                                height: example.implicitHeight + 4
                                radius: 4
                                color: Theme.bgControl
                                Text {
                                    id: example
                                    textFormat: Text.PlainText
                                    anchors.centerIn: parent
                                    text: modelData.example
                                    color: Theme.text
                                    font.pixelSize: Theme.fontPx * 0.8
                                }
                            }
                            Text {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.text
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontPx * 0.8
                            }
                        }
                    }
                }
            }
        }

        // The footer of chips.
        Rectangle {
            id: footerRow
            Layout.fillWidth: true
            Layout.preferredHeight: chips.implicitHeight + 12
            color: "transparent"
            Rectangle { width: parent.width; height: 1; color: Theme.border }
            Flow {
                id: chips
                x: 8
                y: 6
                width: parent.width - 16
                spacing: 4
                Rectangle {
                    objectName: "quick-play-info"
                    width: 20
                    height: 18
                    radius: 4
                    color: root.prompt && root.prompt.syntaxOpen ? Theme.bgControlActive : "transparent"
                    Icon {
                        anchors.centerIn: parent
                        path: "icons/info.svg"
                        size: 13
                        color: root.prompt && root.prompt.syntaxOpen ? Theme.text : Theme.textMuted
                    }
                    MouseArea { anchors.fill: parent; onClicked: { root.prompt.toggleSyntax(); root.takeFocus() } }
                }
                Repeater {
                    model: root.prompt ? root.prompt.fieldChips.concat(root.prompt.absentChips) : []
                    delegate: Rectangle {
                        objectName: "quick-play-chip-" + index
                        width: chipText.implicitWidth + 8
                        height: 18
                        radius: 4
                        color: Theme.bgControl
                        Text {
                            id: chipText
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: modelData
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                field.insert(field.cursorPosition, modelData)
                                root.prompt.edit(field.text)
                                field.forceActiveFocus()
                            }
                        }
                    }
                }
            }
        }

        // The status line.
        Rectangle {
            id: statusLine
            visible: root.prompt !== null && root.prompt.status.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 24 : 0
            color: "transparent"
            Rectangle { width: parent.width; height: 1; color: Theme.border }
            Text {
                objectName: "quick-play-status"
                textFormat: Text.PlainText
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                text: root.prompt ? root.prompt.status : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.85
            }
        }
    }

    PopupMenuSlot {
        id: resultMenu
        objectName: "quick-play-menu"
        onDismissed: {
            root.menuShown = false
            // Closed with the keys nowhere in the prompt: they come back.
            if (!root.activeFocus) root.takeFocus()
        }
    }
}
