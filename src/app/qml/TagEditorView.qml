import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The tag editor's page: the Tags section with its toolbar, the guess bar,
// the form rows or the table, the additional tags, and the footer with the
// status and Save. Every value comes from the controller; the rows redraw
// on its revision without losing the input that holds the focus.
FocusScope {
    id: view
    property var editor: null
    readonly property int rev: editor ? editor.revision : 0
    readonly property bool busy: !!editor && editor.saving
    readonly property bool ready: !!editor && editor.loaded && !editor.saving
    // Stars or the 0-10 text, re-read on every look refresh (a style switch is one).
    readonly property bool ratingStars: (Theme.bgControl, !!editor && editor.ratingStars())
    // The label column: its set width, widened when the font's longest label needs more.
    readonly property real labelColumn: {
        let widest = 0
        const labels = editor ? editor.formLabels : []
        for (let i = 0; i < labels.length; ++i)
            widest = Math.max(widest, labelMetrics.advanceWidth(labels[i]))
        return Math.ceil(Math.max(editor ? editor.labelWidth : 90, widest + 4))
    }
    // The next field input from a form row, forward or back, skipping
    // summaries; past the first or the last field the keys go on to the
    // window's other controls in their order, as Tab does elsewhere.
    function focusField(position, step) {
        for (let p = position + step; p >= 0 && p < fieldRepeater.count; p += step) {
            const row = fieldRepeater.itemAt(p)
            if (row && row.editable && !row.stars) {
                row.focusInput()
                return
            }
        }
        const from = view.Window.activeFocusItem
        const next = position >= 0 && from ? from.nextItemInFocusChain(step > 0) : null
        if (next && next !== from)
            next.forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    // Scrolls the form, or the table's additional rows, so that the input
    // holding the keyboard is in sight (an added row lands below the fold).
    function revealFocus() { Qt.callLater(revealNow) }
    function revealNow() {
        const item = view.Window.activeFocusItem
        if (!item) return
        for (const flick of [page, additionalRows]) {
            // One not laid out yet (the view just switched) has no sight to keep.
            if (!flick.visible || flick.height <= 0) continue
            const chain = []
            let p = item
            while (p && p !== flick.contentItem) { chain.push(p); p = p.parent }
            if (!p) continue
            // The columns place a new row only when they next lay out: do it
            // now, inner first, so the place read is the one drawn.
            for (const c of chain)
                if (typeof c.forceLayout === "function") c.forceLayout()
            const top = item.mapToItem(flick.contentItem, 0, 0).y
            const bottom = top + item.height
            const most = Math.max(0, flick.contentHeight - flick.height)
            if (top < flick.contentY) flick.contentY = Math.max(0, Math.min(most, top - 4))
            else if (bottom > flick.contentY + flick.height) flick.contentY = Math.max(0, Math.min(most, bottom + 4 - flick.height))
        }
    }
    Connections {
        target: view.Window.window
        function onActiveFocusItemChanged() { view.revealFocus() }
    }
    // The header's column menu at the pointer.
    function openColumnMenu(from, position) {
        if (!editor) return
        const at = from.mapToItem(columnMenu.parent, position.x, position.y)
        columnMenu.model = editor.columnMenu()
        columnMenu.x = at.x
        columnMenu.y = at.y
        columnMenu.open()
    }
    // The first file's cell in the first shown field column.
    function focusFirstCell() {
        for (let c = 0; c < table.shownColumns; ++c) {
            const item = table.itemAtCell(Qt.point(c, 0))
            if (item && item.kind === 1 && item.editable && !item.stars) {
                item.takeFocus()
                return
            }
        }
    }
    // Where the keyboard goes when a view opens: the form's first input, or
    // the table's first cell once its cells exist.
    function focusView() {
        if (!editor || !editor.loaded) return
        if (editor.tableView) Qt.callLater(focusFirstCell)
        else focusField(-1, 1)
    }
    // The view opens with its first field focused.
    property bool focusedOnce: false
    onReadyChanged: {
        if (!ready || focusedOnce) return
        focusedOnce = true
        focusView()
    }

    FontMetrics {
        id: labelMetrics
        font.pixelSize: Theme.fontPx
    }

    objectName: "tag-editor"
    anchors.fill: parent
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgElevated
    }
    focus: true
    KeyContext.context: "TagEditor"
    // An open suggestion menu takes Enter: it picks the entry, not Save.
    KeyContext.actions: view.editor && view.editor.completionsOpen ? [] : ["tag_editor::Save"]
    KeyContext.onTriggered: (action) => { if (view.editor) view.editor.save() }

    NowPlayingBackdrop {
        objectName: "tag-editor-backdrop"
        anchors.fill: parent
        art: view.editor ? view.editor.nowPlayingArt : null
    }

    // Five stars over a 0-10 text: a press on a star sets twice its number,
    // a press on the value it holds clears it.
    component StarPicker: Row {
        id: stars
        property string value
        property bool active: true
        signal picked(string value)
        readonly property real points: isNaN(parseFloat(value)) ? 0 : parseFloat(value)
        spacing: 1
        Repeater {
            model: 5
            delegate: Item {
                required property int index
                objectName: "star-" + index
                width: 16
                height: 16
                Icon {
                    anchors.centerIn: parent
                    path: stars.points >= (index + 1) * 2 - 1 ? "icons/star-filled.svg" : "icons/star.svg"
                    size: 14
                    color: stars.points >= (index + 1) * 2 - 1 ? Theme.accent : Theme.textFaint
                }
                TapHandler {
                    enabled: stars.active
                    onTapped: {
                        const next = String((index + 1) * 2)
                        stars.picked(stars.value === next ? "" : next)
                    }
                }
            }
        }
    }

    // One standard field of the form.
    component FieldRow: Column {
        id: fieldRow
        property int field: 0
        property int position: 0
        function focusInput() { fieldInput.takeFocus() }
        readonly property bool editable: view.rev >= 0 && !!view.editor && view.editor.fieldEditable(field)
        readonly property bool mixed: view.rev >= 0 && !!view.editor && view.editor.fieldMixed(field)
        readonly property bool stars: field === 13 && view.ratingStars
        width: parent ? parent.width : 400
        spacing: 4
        RowLayout {
            width: parent.width
            height: 26
            spacing: 8
            Text {
                objectName: "field-label"
                textFormat: Text.PlainText
                Layout.preferredWidth: view.labelColumn
                text: view.editor ? view.editor.fieldLabel(fieldRow.field) : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 26
                KeyContext.context: "TagField"
                // Tab takes the highlighted suggestion while the menu is open.
                KeyContext.actions: fieldInput.completions && fieldInput.completions.open
                                    ? [] : ["tag_editor::FieldTab", "tag_editor::FieldTabPrev"]
                KeyContext.onTriggered: (action) => view.focusField(fieldRow.position,
                                                                   action === "tag_editor::FieldTab" ? 1 : -1)
                StarPicker {
                    objectName: "field-stars-" + fieldRow.field
                    visible: fieldRow.editable && fieldRow.stars
                    anchors.verticalCenter: parent.verticalCenter
                    active: !view.busy
                    value: view.rev >= 0 && view.editor ? view.editor.fieldText(fieldRow.field) : ""
                    onPicked: (v) => view.editor.setFieldText(fieldRow.field, v)
                }
                LineInput {
                    id: fieldInput
                    objectName: "field-input-" + fieldRow.field
                    visible: fieldRow.editable && !fieldRow.stars
                    enabled: !view.busy
                    width: parent.width
                    text: view.rev >= 0 && view.editor ? view.editor.fieldText(fieldRow.field) : ""
                    placeholder: view.rev >= 0 && view.editor ? view.editor.fieldPlaceholder(fieldRow.field) : ""
                    completions: view.editor ? view.editor.fieldCompletions(fieldRow.field) : null
                    onEdited: (t) => view.editor.setFieldText(fieldRow.field, t)
                }
                Text {
                    objectName: "field-summary-" + fieldRow.field
                    textFormat: Text.PlainText
                    visible: !fieldRow.editable
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.rev >= 0 && view.editor ? view.editor.fieldSummary(fieldRow.field) : ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx
                    HoverHandler { cursorShape: fieldRow.mixed ? Qt.PointingHandCursor : Qt.ArrowCursor }
                    TapHandler {
                        enabled: fieldRow.mixed
                        onTapped: view.editor.toggleReplace(0, fieldRow.field)
                    }
                }
            }
            TagLinkButton {
                objectName: "clear-field-" + fieldRow.field
                visible: view.rev >= 0 && !!view.editor && view.editor.offerClear(fieldRow.field)
                active: view.rev >= 0 && !!view.editor && view.editor.clearArmed(fieldRow.field)
                text: I18n.t(active ? "tags-editor-will-clear" : "tags-editor-clear-all")
                onClicked: view.editor.toggleClear(fieldRow.field)
            }
            TagLinkButton {
                objectName: "replace-field-" + fieldRow.field
                visible: view.rev >= 0 && !!view.editor && view.editor.offerReplace(fieldRow.field)
                active: view.rev >= 0 && !!view.editor && view.editor.replaceOpen(0, fieldRow.field)
                text: I18n.t("tags-editor-replace")
                onClicked: view.editor.toggleReplace(0, fieldRow.field)
            }
        }
        Loader {
            width: parent.width
            active: view.rev >= 0 && !!view.editor && view.editor.replaceOpen(0, fieldRow.field)
            visible: active
            sourceComponent: TagEditorReplacePanel { page: view }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            id: tagsSection
            objectName: "tags-section"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            spacing: 8

            // The section's title with its header action, the single file's look-up,
            // at the row's right end. Placed by anchors: a row layout left the button
            // at its start, over the title, when it first showed before the page's
            // first frame (the read of one file ending as the window opens).
            Item {
                objectName: "tags-heading-row"
                Layout.fillWidth: true
                implicitHeight: Math.max(heading.implicitHeight,
                                         lookUpButton.visible ? lookUpButton.implicitHeight : 0)
                Text {
                    id: heading
                    objectName: "tags-heading"
                    textFormat: Text.PlainText
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width -
                                    (lookUpButton.visible ? lookUpButton.width + 8 : 0))
                    elide: Text.ElideRight
                    text: I18n.t("tags-editor-tags-section")
                    color: Theme.textBright
                    font.pixelSize: Theme.fontPx
                    font.weight: Font.DemiBold
                }
                SmallButton {
                    id: lookUpButton
                    objectName: "tag-editor-look-up"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !!view.editor && view.editor.revision >= 0 && view.editor.lookUpShown()
                    label: I18n.t("tags-editor-look-up")
                    icon: "icons/download.svg"
                    disabled: !view.ready
                    onActivated: view.editor.lookUp()
                }
            }

            RowLayout {
                id: toolbar
                objectName: "tag-editor-toolbar"
                Layout.fillWidth: true
                spacing: 8
                TagTickRow {
                    objectName: "tag-editor-sort-fields"
                    visible: !!view.editor && !view.editor.tableView
                    label: I18n.t("tags-editor-sort-names")
                    ticked: !!view.editor && view.editor.sortFields
                    onFlipped: view.editor.toggleSortFields()
                }
                SmallButton {
                    objectName: "tag-editor-reveal"
                    visible: !!view.editor && view.editor.single
                    label: I18n.t("tags-editor-reveal")
                    icon: "icons/folder.svg"
                    onActivated: view.editor.reveal()
                }
                SmallButton {
                    objectName: "tag-editor-view"
                    visible: !!view.editor && view.editor.fileCount > 1
                    label: I18n.t(!!view.editor && view.editor.tableView ? "tags-editor-form-view" : "tags-editor-table-view")
                    icon: "icons/rows-3.svg"
                    disabled: !view.ready
                    onActivated: {
                        view.editor.toggleTableView()
                        view.focusView()
                    }
                }
                SmallButton {
                    objectName: "tag-editor-guess"
                    label: I18n.t("tags-editor-guess-button")
                    icon: "icons/file-text.svg"
                    disabled: !view.ready
                    onActivated: view.editor.toggleGuess()
                }
                Item { Layout.fillWidth: true }
            }

            // Guess from file names: the pattern, the first eight files' guesses, the count.
            Rectangle {
                id: guessBar
                objectName: "guess-bar"
                visible: !!view.editor && view.editor.guessOpen
                readonly property var guessRows: visible && !!view.editor && view.rev >= 0 ? view.editor.guessRows() : []
                Layout.fillWidth: true
                Layout.preferredHeight: guessColumn.implicitHeight + 16
                // In a short window the bar gives up its lower lines, down to
                // the pattern row, so that the footer stays in sight.
                Layout.fillHeight: true
                Layout.maximumHeight: Layout.preferredHeight
                Layout.minimumHeight: Math.min(Layout.preferredHeight, patternRow.implicitHeight + 16)
                clip: true
                radius: 6
                color: "transparent"
                border.color: Theme.border
                ColumnLayout {
                    id: guessColumn
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 4
                    RowLayout {
                        id: patternRow
                        Layout.fillWidth: true
                        spacing: 8
                        Text {
                            textFormat: Text.PlainText
                            Layout.preferredWidth: 84
                            text: I18n.t("tags-editor-guess-pattern-label")
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx
                        }
                        Item {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 26
                            KeyContext.actions: ["tag_editor::Save"]
                            KeyContext.onTriggered: (action) => view.editor.applyGuess()
                            LineInput {
                                id: patternInput
                                objectName: "guess-pattern"
                                width: parent.width
                                text: view.rev >= 0 && view.editor ? view.editor.pattern : ""
                                onEdited: (t) => view.editor.setPattern(t)
                                onVisibleChanged: if (visible) takeFocus()
                            }
                        }
                        SmallButton {
                            objectName: "guess-apply"
                            // A fixed word in every language, as the rename window's.
                            label: "Apply"
                            icon: "icons/arrow-down.svg"
                            disabled: !(view.rev >= 0 && view.editor && view.editor.canApplyGuess())
                            onActivated: view.editor.applyGuess()
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: "%artist% %albumartist% %album% %title% %track% %disc% %year% %date% %genre% %comment% %station% %source% %format%"
                        color: Theme.textFaint
                        font.pixelSize: Theme.fontPx * 0.75
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: I18n.t("tags-editor-guess-help")
                        color: Theme.textFaint
                        font.pixelSize: Theme.fontPx * 0.75
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                    }
                    LayoutRepeater {
                        model: guessBar.guessRows
                        delegate: RowLayout {
                            Layout.fillWidth: true
                            spacing: 12
                            Text {
                                textFormat: Text.PlainText
                                Layout.preferredWidth: 280
                                text: modelData.name
                                elide: Text.ElideRight
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx
                            }
                            Text {
                                textFormat: Text.PlainText
                                visible: modelData.noMatch
                                text: I18n.t("tags-editor-guess-no-match")
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx
                            }
                            Repeater {
                                model: modelData.pairs
                                delegate: Row {
                                    spacing: 4
                                    Text { textFormat: Text.PlainText; text: modelData.label; color: Theme.textMuted; font.pixelSize: Theme.fontPx }
                                    Text { textFormat: Text.PlainText; text: modelData.value; color: Theme.text; font.pixelSize: Theme.fontPx }
                                }
                            }
                            Item { Layout.fillWidth: true }
                        }
                    }
                    Text {
                        objectName: "guess-status"
                        textFormat: Text.PlainText
                        text: guessBar.visible && !!view.editor && view.rev >= 0 ? view.editor.guessStatus() : ""
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
            }

            // Form view: the field rows and the additional tags, scrolling.
            Flickable {
                id: page
                objectName: "tag-editor-page"
                visible: !!view.editor && !view.editor.tableView
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: formColumn.implicitHeight
                clip: true
                ScrollBar.vertical: ScrollBar {}
                // A control reached with Tab scrolls into sight.
                FocusReveal { flickable: page }

                Column {
                    id: formColumn
                    width: page.width - 12
                    spacing: 20
                    Column {
                        width: parent.width
                        spacing: 2
                        Repeater {
                            id: fieldRepeater
                            model: view.editor ? view.editor.formFields : []
                            delegate: FieldRow { field: modelData; position: index }
                        }
                    }
                    Loader {
                        width: parent.width
                        active: !!view.editor && !view.editor.tableView
                        sourceComponent: TagEditorAdditionalTags { page: view }
                    }
                }
            }

            // Table view: a row per file, the cells in sight drawn from the model.
            ColumnLayout {
                objectName: "tag-editor-table-view"
                visible: !!view.editor && view.editor.tableView
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0
                clip: true

                Flickable {
                    id: header
                    objectName: "tag-table-header"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 26
                    contentWidth: table.contentWidth
                    contentX: table.contentX
                    interactive: false
                    clip: true
                    Row {
                        Repeater {
                            id: headerCells
                            model: table.shownColumns
                            delegate: Rectangle {
                                required property int index
                                readonly property int direction: view.rev >= 0 && view.editor ? view.editor.sortDirection(index) : 0
                                objectName: "tag-header-" + index
                                width: view.rev >= 0 && view.editor ? view.editor.tableModel.columnWidth(index) : 150
                                height: 26
                                color: Theme.bgPanel
                                border.color: Theme.border
                                Text {
                                    textFormat: Text.PlainText
                                    x: 6
                                    width: parent.width - 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: (view.rev >= 0 && view.editor ? view.editor.tableModel.columnLabel(index) : "") +
                                          (parent.direction === 1 ? " ▲" : parent.direction === 2 ? " ▼" : "")
                                    elide: Text.ElideRight
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.875
                                }
                                TapHandler {
                                    acceptedButtons: Qt.LeftButton
                                    onTapped: view.editor.sortBy(index)
                                }
                                TapHandler {
                                    acceptedButtons: Qt.RightButton
                                    onTapped: (point) => view.openColumnMenu(parent, point.position)
                                }
                                // Dragging the right edge resizes the column.
                                Rectangle {
                                    anchors.right: parent.right
                                    width: 6
                                    height: parent.height
                                    color: "transparent"
                                    HoverHandler { cursorShape: Qt.SplitHCursor }
                                    DragHandler {
                                        id: resize
                                        target: null
                                        xAxis.enabled: true
                                        yAxis.enabled: false
                                        property real start: 0
                                        onActiveChanged: {
                                            if (active) start = parent.parent.width
                                            else view.editor.setColumnWidth(index, start + translation.x)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                TableView {
                    id: table
                    objectName: "tag-table"
                    readonly property int shownColumns: view.rev >= 0 && view.editor ? view.editor.tableModel.columnCount() : 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: view.editor ? view.editor.tableModel : null
                    columnWidthProvider: (column) => view.editor ? view.editor.tableModel.columnWidth(column) : 150
                    rowHeightProvider: (row) => 26
                    // Shown whenever there is more to see: with every column on, the
                    // last ones lie past the default window's width.
                    ScrollBar.vertical: ScrollBar {
                        id: rowBar
                        policy: table.contentHeight > table.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
                    // The bar lies over the table's right edge: the last column
                    // scrolls clear of it.
                    rightMargin: rowBar.policy === ScrollBar.AlwaysOn ? rowBar.width : 0
                    ScrollBar.horizontal: ScrollBar {
                        objectName: "tag-table-hscroll"
                        policy: table.contentWidth > table.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
                    Connections {
                        target: view.editor
                        function onTableReset() { table.forceLayout() }
                    }
                    delegate: Rectangle {
                        id: cell
                        required property int row
                        required property int column
                        required property string text
                        required property bool editable
                        required property string placeholder
                        required property int kind
                        required property int file
                        required property bool rating
                        required property int ratingValue
                        readonly property bool stars: rating && ratingValue >= 0 && view.ratingStars
                        color: row % 2 === 0 ? "transparent" : Theme.bgPanel
                        border.color: cellInput.activeFocus ? Theme.accent : "transparent"
                        KeyContext.context: "TagField"
                        // Enter is left to the window's Save, as in the form.
                        KeyContext.actions: ["tag_editor::FieldTab", "tag_editor::FieldTabPrev"]
                        KeyContext.onTriggered: (action) => {
                            const step = action === "tag_editor::FieldTab" ? 1 : -1
                            for (let c = cell.column + step; c >= 0 && c < table.shownColumns; c += step) {
                                const item = table.itemAtCell(Qt.point(c, cell.row))
                                if (item && item.editable && !item.stars) {
                                    item.takeFocus()
                                    return
                                }
                            }
                        }
                        function takeFocus() { cellInput.forceActiveFocus(Qt.TabFocusReason) }
                        StarPicker {
                            objectName: "cell-stars-" + cell.row + "-" + cell.column
                            visible: cell.stars
                            x: 6
                            anchors.verticalCenter: parent.verticalCenter
                            active: cell.editable
                            value: cell.text
                            onPicked: (v) => view.editor.tableModel.edit(cell.row, cell.column, v)
                        }
                        // The input scrolls to its end; out of focus a text longer than
                        // the cell shows from its start, cut with an ellipsis (a file name
                        // in the middle, which keeps its extension), and the input takes
                        // presses unseen.
                        readonly property bool cut: !cellInput.activeFocus
                                                    && cellInput.contentWidth > cellInput.width
                        TextInput {
                            selectionColor: Theme.accent
                            selectedTextColor: Theme.textOnAccent
                            id: cellInput
                            visible: !cell.stars
                            opacity: cell.cut ? 0 : 1
                            objectName: "cell-" + cell.row + "-" + cell.column
                            anchors.fill: parent
                            anchors.leftMargin: 6
                            anchors.rightMargin: cell.kind === 0 ? fileActions.width + 8 : 6
                            verticalAlignment: TextInput.AlignVCenter
                            readOnly: !cell.editable
                            activeFocusOnPress: cell.editable
                            text: cell.text
                            color: cell.kind === 0 ? Theme.textMuted : Theme.text
                            font.pixelSize: Theme.fontPx
                            clip: true
                            selectByMouse: cell.editable
                            onTextEdited: view.editor.tableModel.edit(cell.row, cell.column, text)
                        }
                        // The file's own buttons: show it in the file manager, look it up online.
                        Loader {
                            id: fileActions
                            active: cell.kind === 0
                            width: active && item ? item.implicitWidth : 0
                            anchors.right: parent.right
                            anchors.rightMargin: 2
                            anchors.verticalCenter: parent.verticalCenter
                            sourceComponent: Row {
                                IconButton {
                                    objectName: "reveal-file-" + cell.row
                                    icon: "icons/folder.svg"
                                    onActivated: view.editor.revealFile(cell.file)
                                }
                                IconButton {
                                    objectName: "look-up-file-" + cell.row
                                    visible: view.rev >= 0 && !!view.editor && view.editor.lookUpEnabled()
                                    icon: "icons/download.svg"
                                    disabled: !view.ready
                                    onActivated: view.editor.lookUpFile(cell.file)
                                }
                            }
                        }
                        Text {
                            objectName: "cell-text-" + cell.row + "-" + cell.column
                            textFormat: Text.PlainText
                            anchors.fill: cellInput
                            verticalAlignment: Text.AlignVCenter
                            visible: !cell.stars && cell.cut
                            text: cellInput.text
                            elide: cell.kind === 0 ? Text.ElideMiddle : Text.ElideRight
                            color: cellInput.color
                            font: cellInput.font
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.fill: cellInput
                            verticalAlignment: Text.AlignVCenter
                            visible: !cell.stars && cellInput.text.length === 0 && cell.placeholder.length > 0
                            text: cell.placeholder
                            color: Theme.textFaint
                            font.pixelSize: Theme.fontPx
                        }
                    }
                }

                // The section's header stays put; only its rows scroll.
                Loader {
                    Layout.topMargin: 8
                    Layout.fillWidth: true
                    active: !!view.editor && view.editor.tableView
                    sourceComponent: TagEditorAdditionalTags { page: view; part: "header" }
                }
                Flickable {
                    id: additionalRows
                    objectName: "additional-rows"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(240, contentHeight)
                    contentHeight: tableExtra.implicitHeight
                    clip: true
                    ScrollBar.vertical: ScrollBar {}
                    // A control reached with Tab scrolls into sight.
                    FocusReveal { flickable: additionalRows }

                    Loader {
                        id: tableExtra
                        width: parent.width
                        active: !!view.editor && view.editor.tableView
                        sourceComponent: TagEditorAdditionalTags { page: view; part: "body" }
                    }
                }
            }
        }

        // The column menu of the table's header: the kit's menu, which stays
        // inside the window, scrolls when taller and takes the arrow keys.
        PopupMenu {
            id: columnMenu
            objectName: "tag-column-menu"
        }

        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.border }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: footer.implicitHeight + 16
            color: Theme.bgPanel
            RowLayout {
                id: footer
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8
                Text {
                    objectName: "tag-editor-status"
                    textFormat: Text.PlainText
                    visible: text.length > 0
                    Layout.fillWidth: true
                    // Wrapped beside the buttons, so that a long notice or
                    // error reads whole at the window's narrowest; past four
                    // lines it is cut and the tip holds it all.
                    wrapMode: Text.Wrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                    text: view.rev >= 0 && view.editor ? view.editor.footerStatus : ""
                    color: Theme.warningText
                    font.pixelSize: Theme.fontPx * 0.75
                    // The line in full, and the files left out for their format by name.
                    Tooltip {
                        tipId: "tag-editor-status"
                        text: view.rev >= 0 && view.editor ? view.editor.footerTip : ""
                    }
                }
                RowLayout {
                    objectName: "tag-editor-hint"
                    visible: !!view.editor && view.editor.loaded && view.editor.footerStatus.length === 0
                    spacing: 4
                    // Fixed English words in every language, as in every editor's footer.
                    Text { textFormat: Text.PlainText; text: "Press"; color: Theme.textFaint; font.pixelSize: Theme.fontPx * 0.75 }
                    KeyChip { text: "Enter" }
                    Text { textFormat: Text.PlainText; text: "to save"; color: Theme.textFaint; font.pixelSize: Theme.fontPx * 0.75 }
                }
                Item { Layout.fillWidth: true }
                DialogIconButton {
                    objectName: "tag-editor-save"
                    label: "Save"
                    icon: "icons/check.svg"
                    disabled: !view.ready
                    onActivated: view.editor.save()
                }
                DialogIconButton {
                    objectName: "tag-editor-cancel"
                    label: I18n.t("settings-common-cancel")
                    icon: "icons/close.svg"
                    onActivated: view.editor.cancel()
                }
            }
        }
    }
    // While a save runs, the guess bar, the form and the table take no clicks.
    MouseArea {
        objectName: "tag-editor-busy-layer"
        visible: view.busy
        x: tagsSection.x
        y: tagsSection.y + toolbar.y + toolbar.height
        width: tagsSection.width
        height: Math.max(0, tagsSection.height - toolbar.y - toolbar.height)
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }
}
