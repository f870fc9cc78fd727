import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// One item of a panel's settings body: a section's header (under a search
// headed by its page's title, which leads to the page), or a row with the
// kit's control for its kind and, while the panel has its own value, the
// reset icon before it. Changes go to the controller by the item's key.
Item {
    id: entry
    property var settings: null
    property InlineEditor edit: null
    // The font picker's name: a panel's own typeface, unless the window
    // holding the row says it is another one's (the application's).
    property string fontPickerId: "panel-font"
    // False while the window holding it has its content made later: the
    // item is hidden and makes none of its pieces.
    property bool made: true
    // The size of the rows' labels: the app's text size unless the window
    // holding the item sets its own.
    property real labelPx: Theme.fontPx
    required property string itemKey
    required property bool isSection
    required property string kind
    required property string label
    required property var description
    required property real value
    required property real min
    required property real max
    required property real entryLimit
    required property string unit
    required property var choices
    required property var sides
    required property bool split
    required property bool resettable
    required property string text
    required property string icon
    required property var buttons
    required property string pageTitle
    required property string pageIcon
    required property bool first
    required property string rowId
    required property string menuLabel
    required property bool muted
    required property var notes
    required property var code
    required property string codeMore
    required property var form
    required property var checklist
    required property bool ordered
    required property int decimals
    required property bool logScale
    required property bool frequency
    required property bool percentOfOne
    required property real fineStep
    required property bool tightUnit
    // The card of its section the row is drawn in (empty: none), and
    // whether it closes that card.
    required property string card
    required property bool cardEnd
    readonly property bool inCard: !isSection && card.length > 0
    readonly property bool cardStart: inCard && kind === "cardhead"
    readonly property int cardPad: 8
    // Rows the window places by their own look rather than as label + control.
    readonly property bool placed: kind === "custom" || kind === "menubutton"
                                   || kind === "headrow" || kind === "headlines"
                                   || kind === "chips" || kind === "trackcolumns"

    objectName: itemKey
    visible: made
    implicitHeight: body.implicitHeight + (cardStart ? cardPad : 0) + (cardEnd ? cardPad : 0)
    height: implicitHeight

    // A card's ground: each of its items paints its share, reaching half
    // way across the gap to its neighbours so the card reads as one box;
    // its head rounds the top corners and its last row the bottom ones.
    Item {
        objectName: "card-ground"
        visible: entry.inCard
        clip: true
        y: entry.cardStart ? 0 : -6
        width: parent.width
        height: entry.height - y + (entry.cardEnd ? 0 : 6)
        Rectangle {
            y: entry.cardStart ? 0 : -12
            width: parent.width
            height: parent.height - y + (entry.cardEnd ? 0 : 12)
            radius: 6
            color: Theme.bgElevated
            border.width: 1
            border.color: Theme.border
        }
    }

    function pageOf() { return parseInt(itemKey.split("|")[1]) }

    Component {
        id: colorsGrid
        PanelSettingsColors {
            width: parent.width
            settings: entry.settings
        }
    }

    Component {
        id: sectionHead
        Column {
            width: parent.width
            spacing: 6
            topPadding: entry.first ? 0 : 8
            // Under a search, the page's matches open with its name between
            // two rules; a press there opens the page and ends the search.
            Item {
                objectName: "result-page"
                visible: entry.pageTitle.length > 0 && entry.first
                width: parent.width
                implicitHeight: resultHead.implicitHeight
                RowLayout {
                    id: resultHead
                    width: parent.width
                    spacing: 8
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        Layout.preferredHeight: 1
                        color: Theme.border
                    }
                    Icon {
                        objectName: "result-page-icon"
                        path: entry.pageIcon
                        size: 14
                        color: Theme.textMuted
                    }
                    Text {
                        objectName: "result-page-label"
                        textFormat: Text.PlainText
                        text: entry.pageTitle
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.8125
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        Layout.preferredHeight: 1
                        color: Theme.border
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onPressed: entry.settings.selectPage(entry.pageOf())
                }
            }
            SectionFrame {
                id: sectionFrame
                // An untitled section brings only its page's heading.
                visible: entry.label.length > 0
                width: parent.width
                title: entry.label
                icon: entry.icon
                trailingMinWidth: headButtons.widest
                // One line while the buttons fit beside the title; in a narrow
                // window (or a longer language) they wrap under each other, and
                // go under the title when even one is wider than the room
                // beside it.
                trailing: Flow {
                    id: headButtons
                    objectName: "section-buttons"
                    spacing: 4
                    readonly property real oneLine: {
                        let w = 0
                        for (let i = 0; i < headRepeater.count; ++i) {
                            const b = headRepeater.itemAt(i)
                            if (b) w += b.implicitWidth + (i > 0 ? spacing : 0)
                        }
                        return w
                    }
                    readonly property real widest: {
                        let w = 0
                        for (let i = 0; i < headRepeater.count; ++i) {
                            const b = headRepeater.itemAt(i)
                            if (b) w = Math.max(w, b.implicitWidth)
                        }
                        return w
                    }
                    width: Math.min(oneLine, sectionFrame.trailingRoom)
                    Repeater {
                        id: headRepeater
                        model: entry.buttons
                        SmallButton {
                            required property var modelData
                            objectName: modelData.id
                            // Wider than the whole header: its label is cut short.
                            width: Math.min(implicitWidth, sectionFrame.trailingRoom)
                            label: modelData.label
                            icon: modelData.icon
                            disabled: !modelData.enabled
                            opacity: disabled ? 0.5 : 1
                            onActivated: entry.settings.press(entry.itemKey, modelData.id)
                        }
                    }
                }
            }
        }
    }

    // Only the item's own kind is made, and only its kind's pieces: a body
    // of rows makes one row each, not every kind's pieces kept hidden.
    Loader {
        id: body
        x: entry.inCard ? 10 : 0
        y: entry.cardStart ? entry.cardPad : 0
        width: parent.width - 2 * x
        active: entry.made
        sourceComponent: entry.isSection ? sectionHead
                       : entry.kind === "colors" ? colorsGrid
                       : entry.kind === "cardhead" || entry.placed ? otherKinds
                       : plainRow
    }

    // Opens the row's menu (built by the controller now) below `button`;
    // the menu itself is made at its first opening.
    function openMenu(button, id) {
        openMenuAt(button, 0, button.height + 2, id)
    }
    // The row's menu with its corner at (x, y) of `item`.
    function openMenuAt(item, x, y, id) {
        const model = entry.settings.rowMenu(entry.itemKey)
        if (!model) return
        if (!rowMenu) rowMenu = rowMenuMaker.createObject(entry)
        const at = item.mapToItem(entry, x, y)
        rowMenu.objectName = "dropdown-menu:" + id
        rowMenu.model = model
        rowMenu.x = at.x
        rowMenu.y = at.y
        rowMenu.open()
    }
    property PopupMenu rowMenu: null
    readonly property bool menuOpen: rowMenu !== null && rowMenu.visible
    Component {
        id: rowMenuMaker
        PopupMenu {}
    }
    // The rarer kinds, whose pieces only their own rows make.
    Component {
        id: otherKinds
        Loader {
            sourceComponent: entry.kind === "cardhead" ? cardHead
                           : entry.kind === "menubutton" ? menuButtonRow
                           : entry.kind === "headrow" || entry.kind === "headlines"
                             || entry.kind === "chips" ? chipsRow
                           : entry.kind === "trackcolumns" ? columnsRow
                           : entry.rowId === "shader-source" ? shaderSource
                           : entry.rowId === "panel-awaiting-approval" ? approvalNotice
                           : entry.rowId === "panel-section-signals" ? routeList
                           : entry.rowId === "panel-section-slots" ? slotList
                           : entry.rowId.startsWith("route-block:") ? routeBlock
                           : entry.rowId === "button-editor-section-buttons"
                             ? buttonEditor
                           : entry.rowId.startsWith("milkdrop-")
                             && entry.rowId !== "milkdrop-no-favorites" ? milkdropRow
                           : noteRow

            // The drop-down button over the whole width of the sidebar, its
            // buttons under its end: beside them, 160 px left the label four
            // letters in every language.
            Component {
                id: menuButtonRow
                ColumnLayout {
                    spacing: 4
                    MenuButton {
                        id: presetsButton
                        objectName: entry.rowId
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        label: entry.menuLabel
                        icon: entry.icon
                        selected: entry.menuOpen
                        onPressed: entry.openMenu(presetsButton, entry.rowId)
                    }
                    RowLayout {
                        objectName: entry.rowId + "-buttons"
                        Layout.alignment: Qt.AlignRight
                        spacing: 4
                        LayoutRepeater {
                            model: entry.buttons
                            IconButton {
                                required property var modelData
                                objectName: modelData.id
                                icon: modelData.icon
                                disabled: !modelData.enabled
                                onActivated: entry.settings.press(entry.itemKey, modelData.id)
                            }
                        }
                    }
                }
            }

            // A card's header: its label, its switch and its buttons.
            Component {
                id: cardHead
                RowLayout {
                    objectName: "card-head"
                    spacing: 4
                    Text {
                        objectName: "card-label"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: entry.label
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.8125
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    Toggle {
                        objectName: "card-switch"
                        Layout.rightMargin: 4
                        on: entry.value !== 0
                        onActivated: entry.settings.setValue(entry.itemKey, on ? 0 : 1)
                        Tooltip { text: entry.text; tipId: "" }
                    }
                    LayoutRepeater {
                        model: entry.buttons
                        IconButton {
                            required property var modelData
                            objectName: modelData.id
                            icon: modelData.icon
                            disabled: !modelData.enabled
                            onActivated: entry.settings.press(entry.itemKey, modelData.id)
                        }
                    }
                }
            }

            Component {
                id: shaderSource
                PanelSettingsShaderSource { host: entry }
            }

            Component {
                id: approvalNotice
                PanelSettingsApprovalNotice { host: entry }
            }

            Component {
                id: routeList
                RouteEditorView {
                    editor: entry.settings ? entry.settings.routeEditor : null
                }
            }

            // The open route block of the bound row above it, from the panel's
            // route editor.
            Component {
                id: routeBlock
                RouteBlock {
                    readonly property var panel: entry.settings ? entry.settings.panelObject()
                                                                : null
                    editor: panel ? panel.routeEditor : null
                    target: entry.rowId.substring("route-block:".length)
                }
            }

            Component {
                id: buttonEditor
                ButtonEditorView {
                    panel: entry.settings ? entry.settings.panelObject() : null
                }
            }

            Component {
                id: slotList
                SlotEditorView {
                    editor: entry.settings ? entry.settings.slotEditor : null
                }
            }

            // A header or chips row: its label and description over the chip editor.
            Component {
                id: chipsRow
                Column {
                    spacing: 8
                    SettingRow {
                        width: parent.width
                        labelPx: entry.labelPx
                        label: entry.label
                        description: entry.description === undefined ? undefined : entry.description
                    }
                    ArrangeEditor {
                        width: parent.width
                        editor: entry.settings
                                ? (entry.settings.revision,
                                   entry.settings.arrangeEditor(entry.itemKey))
                                : null
                    }
                }
            }

            Component {
                id: columnsRow
                PanelSettingsColumnsRow { host: entry }
            }

            Component {
                id: milkdropRow
                PanelSettingsMilkdropRow { host: entry }
            }

            // A small note: the row's text, and its description (an error) below.
            Component {
                id: noteRow
                Column {
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        // An error shows as it was reported.
                        visible: entry.rowId !== "shader-panel-compile-error"
                        text: entry.label
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "note-description"
                        textFormat: Text.PlainText
                        width: parent.width
                        visible: entry.description !== undefined && entry.description !== null
                        text: visible ? entry.description : ""
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    Component {
        id: plainRow
        SettingRow {
            width: parent.width
            labelPx: entry.labelPx
            label: entry.label
            description: entry.description === undefined ? undefined : entry.description
            Row {
                id: controls
                // A slider or number a signal can drive.
                readonly property bool bindable: (entry.kind === "slider" || entry.kind === "number")
                                                 && entry.icon.length > 0
                spacing: 4
                // Shift+F10 or the Menu key on any of the controls opens the
                // menu a right press gives, under them.
                Keys.onPressed: (event) => {
                    event.accepted = controls.bindable && OpenMenus.asksMenu(event.key, event.modifiers)
                    if (event.accepted)
                        entry.openMenuAt(controls, 0, controls.height, "bind:" + entry.rowId)
                }
                // The reset and bind buttons are made only for rows that
                // show them.
                // A colour row keeps its reset after the picker, a slider or
                // sides row after what it resets, and a line of free text (an
                // expression) after its input; a size field and a toggle keep
                // theirs before.
                readonly property bool resetAfter: entry.kind === "color" || entry.kind === "slider"
                                                   || entry.kind === "sides"
                                                   || (entry.kind === "text" && entry.unit.length === 0)
                Component {
                    id: resetButton
                    IconButton {
                        objectName: "reset"
                        icon: "icons/refresh-cw.svg"
                        // A text row at its default keeps a dimmed reset.
                        opacity: entry.kind === "text" && entry.muted ? 0.5 : 1
                        onActivated: entry.settings.reset(entry.itemKey)
                        // The expression's reset names itself; other rows'
                        // resets stand beside what they reset.
                        Tooltip { text: entry.kind === "text" ? I18n.t("panel-reset") : ""; tipId: "" }
                    }
                }
                Loader {
                    active: entry.resettable && !controls.resetAfter
                    visible: active
                    sourceComponent: resetButton
                }
                Loader {
                    sourceComponent: entry.kind === "slider" ? sliderControl
                                   : entry.kind === "toggle" ? toggleControl
                                   : entry.kind === "choice" ? choiceControl
                                   : otherControl
                }
                Loader {
                    active: entry.resettable && entry.kind !== "color" && controls.resetAfter
                    visible: active
                    sourceComponent: resetButton
                }
                // Its menu binds a signal (muted while nothing is bound).
                Loader {
                    active: controls.bindable
                    visible: active
                    sourceComponent: IconButton {
                        id: bindButton
                        objectName: "bind:" + entry.rowId
                        icon: entry.icon
                        opacity: entry.muted ? 0.5 : 1
                        onActivated: entry.openMenu(bindButton, "bind:" + entry.rowId)
                    }
                }
                // A bound row's own buttons (the one that opens its route block);
                // an unbound one keeps their room so the controls line up.
                Item {
                    objectName: "route-spacer:" + entry.rowId
                    visible: controls.bindable && entry.buttons.length === 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 14
                }
                Repeater {
                    model: controls.bindable ? entry.buttons : []
                    IconButton {
                        required property var modelData
                        objectName: modelData.id + ":" + entry.rowId
                        anchors.verticalCenter: parent.verticalCenter
                        icon: modelData.icon
                        onActivated: entry.settings.press(entry.itemKey, modelData.id)
                    }
                }
            }
            // A right press on a bindable row's controls offers the same
            // signals as its bind button, where the pointer is; left presses
            // pass on to the controls.
            MouseArea {
                objectName: "bind-area:" + entry.rowId
                anchors.fill: controls
                enabled: controls.bindable
                acceptedButtons: Qt.RightButton
                onPressed: (mouse) => entry.openMenuAt(this, mouse.x, mouse.y, "bind:" + entry.rowId)
            }
        }
    }

    SliderScale {
        id: rowScale
        // A factor reads "1.5x", as a percent reads "50%", an angle "270°"
        // and a rate "300/s"; other units stand apart ("12 px") unless the
        // row asks for its unit right after the number ("2.0s").
        unit: entry.tightUnit || entry.unit === "%" || entry.unit === "x" || entry.unit.length === 0
              || entry.unit.startsWith("°") || entry.unit.startsWith("/")
              ? entry.unit : " " + entry.unit
        decimals: entry.decimals
        log: entry.logScale
        frequency: entry.frequency
        percentOfOne: entry.percentOfOne
        fineStep: entry.fineStep
        min: entry.min
        max: entry.max
        entryLimit: entry.entryLimit
    }

    Component {
        id: sliderControl
        ScaleSliderRow {
            id: scaleRow
            // The strip keeps its 150 px and the row takes a long readout's
            // room ("12.5 kHz"), so nothing runs past the row's edge.
            Layout.fillWidth: false
            scale: rowScale
            edit: entry.edit
            value: entry.value
            onChose: (v) => entry.settings.setValue(entry.itemKey, v)
            // A panel may show something while the strip is held.
            Connections {
                target: scaleRow.gesture
                function onPressedChanged() {
                    entry.settings.setDragging(entry.itemKey, scaleRow.gesture.pressed)
                }
            }
        }
    }
    Component {
        id: toggleControl
        Toggle {
            on: entry.value !== 0
            onActivated: entry.settings.setValue(entry.itemKey, on ? 0 : 1)
        }
    }
    Component {
        id: choiceControl
        Loader {
            // A choice that brings its own menu drops down from a field
            // showing the chosen entry; the others are segments.
            sourceComponent: entry.menuLabel.length > 0 ? choiceField : choiceSegments
            Component {
                id: choiceSegments
                SegmentedPicker {
                    objectName: "choice-segments:" + entry.rowId
                    // Many choices (a sort's eight) wrap inside the row, under
                    // the label, rather than run out past its left edge.
                    maxWidth: Math.max(0, entry.width - (entry.resettable ? 28 : 0))
                    options: entry.choices
                    current: entry.value
                    onChose: (v) => entry.settings.setValue(entry.itemKey, v)
                }
            }
            Component {
                id: choiceField
                SelectButton {
                    id: choiceSelect
                    objectName: "choice-field:" + entry.rowId
                    label: entry.menuLabel
                    selected: entry.menuOpen
                    onPressed: entry.openMenu(choiceSelect, entry.rowId)
                }
            }
        }
    }
    // The rarer controls, whose pieces only their own rows make.
    Component {
        id: otherControl
        Loader {
            sourceComponent: entry.kind === "align" ? alignControl
                           : entry.kind === "sides" ? sidesControl
                           : entry.kind === "text" ? textControl
                           : entry.kind === "font" ? fontControl
                           : entry.kind === "number" ? numberControl
                           : entry.kind === "color" ? colorControl
                           : null

            Component {
                id: alignControl
                SegmentedPicker {
                    current: entry.value
                    options: [
                        { icon: "icons/align-left.svg", value: 0 },
                        { icon: "icons/align-center.svg", value: 1 },
                        { icon: "icons/align-right.svg", value: 2 }
                    ]
                    onChose: (v) => entry.settings.setValue(entry.itemKey, v)
                }
            }
            Component {
                id: sidesControl
                SidesSliderGroup {
                    labels: ["panel-side-top", "panel-side-right", "panel-side-bottom",
                             "panel-side-left"].map((id) => I18n.t(id, { label: entry.label }))
                    values: entry.sides
                    split: entry.split
                    scale: rowScale
                    edit: entry.edit
                    onLink: entry.settings.setSplit(entry.itemKey, !entry.split)
                    onChose: (side, v) => entry.settings.setSide(entry.itemKey,
                                                                 entry.split ? side : 4, v)
                }
            }
            Component {
                id: textControl
                // With a unit, a size field ("Off" while empty); without, a line of
                // free text as wide as a slider (an expression), with no unit after.
                // An error the text gave (the row's note) shows under it in red.
                Column {
                    spacing: 2
                    Row {
                        id: textRow
                        readonly property bool sized: entry.unit.length > 0
                        spacing: 4
                        Rectangle {
                            width: textRow.sized ? 64 : 220
                            height: 24
                            radius: 6
                            color: Theme.bgInput
                            border.width: 1
                            border.color: input.activeFocus ? Theme.accent : Theme.border
                            TextInput {
                                selectionColor: Theme.accent
                                selectedTextColor: Theme.textOnAccent
                                activeFocusOnTab: true
                                id: input
                                objectName: textRow.sized ? "size-input" : "text-input"
                                anchors.fill: parent
                                anchors.leftMargin: 6
                                anchors.rightMargin: 6
                                verticalAlignment: TextInput.AlignVCenter
                                clip: true
                                color: Theme.text
                                selectByMouse: true
                                font.pixelSize: Theme.fontPx * 0.8125
                                text: entry.text
                                onTextEdited: {
                                    entry.settings.setText(entry.itemKey, text)
                                    // The field keeps what the window kept: digits only,
                                    // or its last value for a number it refused. Bound
                                    // again, so that a reset empties it too.
                                    if (text !== entry.text) text = Qt.binding(() => entry.text)
                                }
                            }
                            // Cut with "…" inside the field where the
                            // language's word is longer than it ("Désactivé").
                            Text {
                                objectName: "size-placeholder"
                                textFormat: Text.PlainText
                                anchors.fill: parent
                                anchors.leftMargin: 6
                                anchors.rightMargin: 6
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                visible: textRow.sized && input.text.length === 0
                                text: I18n.t("panel-size-off")
                                color: Theme.textFaint
                                font.pixelSize: Theme.fontPx * 0.8125
                            }
                        }
                        Text {
                            objectName: "text-unit"
                            textFormat: Text.PlainText
                            visible: textRow.sized
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.unit
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.8125
                        }
                    }
                    Text {
                        objectName: "text-error"
                        textFormat: Text.PlainText
                        visible: entry.notes.length > 0
                        width: 220
                        wrapMode: Text.Wrap
                        text: visible ? entry.notes[0] : ""
                        color: Theme.errorText
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
            }
            Component {
                id: numberControl
                Row {
                    spacing: 4
                    Rectangle {
                        objectName: "number-box"
                        width: 72
                        height: 24
                        radius: 6
                        color: Theme.bgInput
                        border.width: 1
                        border.color: numberInput.activeFocus ? Theme.accent : Theme.border
                        TextInput {
                            selectionColor: Theme.accent
                            selectedTextColor: Theme.textOnAccent
                            activeFocusOnTab: true
                            id: numberInput
                            objectName: "number-input"
                            anchors.fill: parent
                            anchors.leftMargin: 6
                            anchors.rightMargin: 6
                            verticalAlignment: TextInput.AlignVCenter
                            clip: true
                            color: Theme.text
                            selectByMouse: true
                            font.pixelSize: Theme.fontPx * 0.8125
                            // The row's own text of its value (a whole number).
                            text: entry.text
                            // Each edit that reads as a number is stored at once; the
                            // field keeps what is typed (the binding let go first), so
                            // a clamped value does not overwrite the typing.
                            onTextEdited: {
                                const v = Kit.parseDecimal(text)
                                if (v === undefined || !isFinite(v)) return
                                text = text
                                entry.settings.setValue(entry.itemKey, v)
                            }
                            onEditingFinished: {
                                // The kit's parser: a point or a comma; blank text, "nan"
                                // or a hex number are no number and leave the value.
                                const v = Kit.parseDecimal(text)
                                if (v !== undefined && isFinite(v))
                                    entry.settings.setValue(entry.itemKey, v)
                                text = Qt.binding(() => entry.text)
                            }
                        }
                    }
                    Text {
                        objectName: "number-unit"
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        visible: entry.unit.length > 0
                        text: entry.unit
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
            }
            Component {
                id: fontControl
                SearchPicker {
                    pickerId: entry.fontPickerId
                    // The picker's own words are fixed English in every
                    // language, as the families it lists are their own names.
                    label: entry.text.length > 0 ? entry.text : "Default"
                    placeholder: "Search fonts"
                    emptyText: "No matches"
                    current: entry.text.length > 0 ? entry.text : undefined
                    items: Choices.fonts
                    onChose: (v) => {
                        entry.settings.setText(entry.itemKey,
                                               v === undefined || v === null ? "" : v)
                        close()
                    }
                }
            }
            // A colour: its palette-token link when it has one, the kit's picker
            // (a pick stores "#rrggbb"; an emptied hex field resets) and the reset.
            Component {
                id: colorControl
                Row {
                    spacing: 4
                    IconButton {
                        id: linkButton
                        objectName: "row-link"
                        visible: entry.icon.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "icons/link.svg"
                        filled: !entry.muted
                        onActivated: entry.openMenu(linkButton, "link:" + entry.rowId)
                    }
                    ColorPicker {
                        objectName: "row-color"
                        size: 18
                        anchors.verticalCenter: parent.verticalCenter
                        color: entry.text
                        onPicked: (hex) => entry.settings.setText(entry.itemKey, hex)
                        onCleared: entry.settings.reset(entry.itemKey)
                    }
                    IconButton {
                        objectName: "reset"
                        visible: entry.resettable
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "icons/refresh-cw.svg"
                        onActivated: entry.settings.reset(entry.itemKey)
                    }
                }
            }
        }
    }
}
