import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// One item of the settings window: a section header or a row of the kit
// (drawn as a panel's settings rows are), or one of the window's own
// elements, which `extra.element` names: a page group's header, a note, a
// value, a table header, a folder row, an exclusion pattern, a text field
// with its button, a row of buttons. Presses go to the controller by the
// item's key.
Item {
    id: entry
    property var settings: null
    property InlineEditor edit: null
    required property string itemKey
    required property bool isSection
    required property string kind
    required property string label
    required property var description
    required property real value
    required property real min
    required property real max
    required property string unit
    required property var choices
    required property var sides
    required property bool split
    required property bool resettable
    required property string text
    required property string icon
    required property var buttons
    required property string pageTitle
    required property bool first
    required property var extra

    readonly property string element: kind === "custom" && extra.element !== undefined
                                      ? extra.element : ""
    readonly property real small: Theme.fontPx * 0.75

    // The gap the list leaves after each item; an item that asks for
    // another gap (the parts of a workspace's card) takes the difference
    // in its height, as it does the room it asks for below itself.
    property real spacing: 0
    // Left padding of an item set in under the one before it.
    readonly property real inset: extra.inset !== undefined ? extra.inset : 0

    // A bordered box round consecutive items (a plugin's entry: its header
    // line, notices and section), which `extra.box` places: "top", "middle",
    // "bottom", or "whole" for a box of one item. The items inside keep off
    // its border, and the last has room below it.
    readonly property string box: extra.box !== undefined ? extra.box : ""
    readonly property bool boxOpens: box === "top" || box === "whole"
    readonly property bool boxCloses: box === "bottom" || box === "whole"
    readonly property real boxPad: box !== "" ? 8 : 0

    objectName: itemKey
    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    height: implicitHeight + (extra.gapAfter !== undefined ? extra.gapAfter - spacing : 0)
            + (extra.padBelow !== undefined ? extra.padBelow : 0)
            + (box === "bottom" ? 6 : 0)

    // The delegate's roles, every one of them, for the kit's row.
    required property var model

    Loader {
        id: loader
        x: entry.inset + entry.boxPad
        width: parent.width - entry.inset - 2 * entry.boxPad
        // Laid out at once: the page's list places a row by the height it
        // reads when made, and one that grew in the next layout pass (its
        // texts wrapping at the width a layout hands them) above what shows
        // was dropped and made again, short, in that same pass, for ever.
        onLoaded: Kit.settleLayout(item)
        sourceComponent: entry.element === "" ? kitRow
                       : entry.element === "group" ? groupHead
                       : entry.element === "note" ? noteLine
                       : entry.element === "value" ? valueLine
                       : entry.element === "card-line" ? cardLine
                       : entry.element === "table-head" ? tableHead
                       : entry.element === "folder" ? folderRow
                       : entry.element === "source" ? sourceRow
                       : entry.element === "dialog-head" ? dialogHead
                       : entry.element === "pattern" ? patternRow
                       : entry.element === "field" ? fieldRow
                       : entry.element === "actions" ? actionRow
                       : entry.element === "inputs" ? inputsRow
                       : entry.element === "account" ? accountRow
                       : entry.element === "notice" ? noticeBox
                       : entry.element === "select" ? selectRow
                       : entry.element === "language" ? languageRow
                       : entry.element === "callout" ? calloutRow
                       : entry.element === "slider" ? sliderRow
                       : entry.element === "option-cards" ? optionCardsRow
                       : entry.element === "percent-slider" ? percentSliderRow
                       : entry.element === "switch" ? switchRow
                       : entry.element === "transport" ? transportRow
                       : entry.element === "station" ? stationRow
                       : entry.element === "station-form" ? stationForm
                       : entry.element === "pattern-field" ? patternFieldRow
                       : entry.element === "text-row" ? textRow
                       : entry.element === "chords" ? chordRow
                       : entry.element === "code" ? codeBlock
                       : entry.element === "tabs" ? tabsRow
                       : entry.element === "time-slider" ? timeSliderRow
                       : entry.element === "list-row" ? listRow
                       : entry.element === "hint-line" ? hintLine
                       : entry.element === "palette" ? paletteGrid
                       : entry.element === "shader-routes" ? shaderRoutes
                       : entry.element === "shader-slots" ? shaderSlots
                       : null
    }

    // Each item of a box draws its share, reaching half way across the gap
    // to its neighbours so the box reads as one; its first item rounds the
    // top corners and its last the bottom ones. It lies under the item's
    // content, which stays the item's first child.
    Item {
        objectName: "entry-box"
        z: -1
        visible: entry.box !== ""
        clip: true
        y: entry.boxOpens ? 0 : -entry.spacing / 2
        width: parent.width
        height: entry.height - y + (entry.boxCloses ? 0 : entry.spacing / 2)
        Rectangle {
            y: entry.boxOpens ? 0 : -12
            width: parent.width
            height: parent.height - y + (entry.boxCloses ? 0 : 12)
            radius: 6
            color: "transparent"
            border.width: 1
            border.color: Theme.border
        }
    }

    // A row of the kit, drawn as a panel's settings rows are, every role
    // bound by name (a compiled binding each, where looking them up by a
    // list of names cost a script closure per role and row).
    Component {
        id: kitRow
        PanelSettingsItem {
            settings: entry.settings
            edit: entry.edit
            // The one font row of this window is the application's.
            fontPickerId: "app-font"
            itemKey: entry.model.itemKey
            isSection: entry.model.isSection
            kind: entry.model.kind
            label: entry.model.label
            description: entry.model.description
            value: entry.model.value
            min: entry.model.min
            max: entry.model.max
            entryLimit: entry.model.entryLimit
            unit: entry.model.unit
            choices: entry.model.choices
            sides: entry.model.sides
            split: entry.model.split
            resettable: entry.model.resettable
            text: entry.model.text
            icon: entry.model.icon
            buttons: entry.model.buttons
            pageTitle: entry.model.pageTitle
            pageIcon: entry.model.pageIcon
            first: entry.model.first
            rowId: entry.model.rowId
            menuLabel: entry.model.menuLabel
            muted: entry.model.muted
            notes: entry.model.notes
            code: entry.model.code
            codeMore: entry.model.codeMore
            form: entry.model.form
            checklist: entry.model.checklist
            ordered: entry.model.ordered
            decimals: entry.model.decimals
            logScale: entry.model.logScale
            frequency: entry.model.frequency
            percentOfOne: entry.model.percentOfOne
            fineStep: entry.model.fineStep
            tightUnit: entry.model.tightUnit
            card: entry.model.card
            cardEnd: entry.model.cardEnd
        }
    }

    function toneColor(tone) {
        return tone === "warn" ? Theme.warningText : tone === "error" ? Theme.errorText
             : tone === "muted" ? Theme.textMuted : Theme.textFaint
    }

    Component {
        id: groupHead
        Item {
            objectName: "group-head"
            implicitHeight: head.implicitHeight + (entry.first ? 0 : 8)
            RowLayout {
                id: head
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: 8
                Icon {
                    path: entry.extra.icon
                    size: 14
                    color: Theme.textMuted
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.border }
                Text {
                    textFormat: Text.PlainText
                    text: entry.label
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.8125
                    TapHandler { onTapped: entry.settings.selectPage(entry.extra.page) }
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.border }
            }
        }
    }

    Component {
        id: noteLine
        Text {
            objectName: "note"
            textFormat: Text.PlainText
            text: entry.label
            wrapMode: Text.Wrap
            color: entry.toneColor(entry.extra.tone)
            opacity: entry.extra.opacity === undefined ? 1 : entry.extra.opacity
            font.pixelSize: entry.small
        }
    }

    Component {
        id: valueLine
        SettingsValueLine { host: entry }
    }

    // A read-only line of a workspace's card: the label in a faint column
    // of its own, 72 px or as wide as the card's widest label, the value
    // beside it, wrapping there.
    Component {
        id: cardLine
        Item {
            readonly property real column: {
                let widest = 72
                for (const l of entry.extra.labels)
                    widest = Math.max(widest, Math.ceil(cardMetrics.advanceWidth(l)))
                return widest
            }
            implicitHeight: Math.max(cardLabel.implicitHeight, cardValue.implicitHeight)
            FontMetrics {
                id: cardMetrics
                font: cardLabel.font
            }
            Text {
                id: cardLabel
                objectName: "card-label"
                textFormat: Text.PlainText
                width: parent.column
                text: entry.label
                elide: Text.ElideRight
                color: Theme.textFaint
                font.pixelSize: entry.small
            }
            Text {
                id: cardValue
                objectName: "card-value"
                textFormat: Text.PlainText
                x: parent.column + 12
                width: parent.width - x
                text: entry.extra.value !== undefined ? entry.extra.value : ""
                wrapMode: Text.Wrap
                color: Theme.text
                font.pixelSize: entry.small
            }
        }
    }

    Component {
        id: tableHead
        RowLayout {
            id: head
            readonly property SourceTableColumns columns: SourceTableColumns { pixelSize: entry.small }
            spacing: 8
            LayoutRepeater {
                model: entry.extra.labels
                Text {
                    textFormat: Text.PlainText
                    required property string modelData
                    required property int index
                    Layout.fillWidth: index === 0
                    Layout.preferredWidth: index === 0 ? -1
                                           : index === 1 ? head.columns.tracks
                                           : index === 2 ? head.columns.albums : head.columns.size
                    horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                    text: modelData
                    color: Theme.textFaint
                    font.pixelSize: entry.small
                }
            }
            Item { Layout.preferredWidth: head.columns.actions }
        }
    }

    Component {
        id: sourceRow
        SettingsSourceRow { host: entry }
    }

    // The head of a dialog: its title, then its buttons; a dimmed button
    // still acts (the window decides what a press does).
    Component {
        id: dialogHead
        RowLayout {
            objectName: "dialog-head"
            spacing: 8
            Text {
                objectName: "dialog-title"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: entry.label
                elide: Text.ElideRight
                color: Theme.text
                font.pixelSize: Theme.fontPx
                font.weight: Font.DemiBold
            }
            LayoutRepeater {
                model: entry.extra.buttons !== undefined ? entry.extra.buttons : []
                SmallButton {
                    required property var modelData
                    objectName: "dialog-" + modelData.id
                    label: modelData.label
                    icon: modelData.icon
                    opacity: modelData.dimmed === true ? 0.5 : 1
                    onActivated: entry.settings.press(entry.itemKey, modelData.id)
                }
            }
        }
    }

    Component {
        id: folderRow
        SettingsFolderRow { host: entry }
    }

    Component {
        id: patternRow
        RowLayout {
            spacing: 8
            // Wrapped, never cut: two long patterns may differ only at the end.
            Text {
                objectName: "pattern"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: entry.label
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.875
            }
            Item {
                Layout.preferredWidth: 48
                implicitHeight: removePattern.implicitHeight
                IconButton {
                    id: removePattern
                    objectName: "remove-pattern"
                    anchors.right: parent.right
                    icon: "icons/close.svg"
                    onActivated: entry.settings.press(entry.itemKey, "remove")
                }
            }
        }
    }

    Component {
        id: fieldRow
        RowLayout {
            spacing: 8
            Text {
                textFormat: Text.PlainText
                visible: entry.extra.label !== undefined
                Layout.fillWidth: visible
                text: visible ? entry.extra.label : ""
                color: Theme.text
                font.pixelSize: Theme.fontPx
            }
            LineInput {
                id: field
                objectName: "field:" + entry.itemKey.split("|").pop()
                Layout.fillWidth: entry.extra.label === undefined
                Layout.preferredWidth: entry.extra.label === undefined ? -1 : 240
                width: 200
                placeholder: entry.extra.placeholder !== undefined ? entry.extra.placeholder : ""
                text: entry.text
                onEdited: (t) => entry.settings.setText(entry.itemKey, t)
                onAccepted: entry.settings.press(entry.itemKey, "submit")
                // The window empties the field once it took the text.
                property string kept: entry.text
                onKeptChanged: if (text !== kept) text = kept
            }
            SmallButton {
                visible: entry.extra.button !== undefined
                label: visible ? entry.extra.button.label : ""
                icon: visible ? entry.extra.button.icon : ""
                onActivated: entry.settings.press(entry.itemKey, entry.extra.button.id)
            }
        }
    }

    // A labelled drop-down: the current choice, its options from the
    // controller's menu, and any buttons beside it (Rescan).
    Component {
        id: selectRow
        SettingRow {
            id: selectSetting
            label: entry.label
            description: entry.description === undefined ? undefined : entry.description
            // The buttons go under the field when the row is too narrow
            // for both (a pool shader's three), never out past its edge.
            Flow {
                spacing: 6
                width: Math.min(select.width + 6 + selectButtons.width, selectSetting.width)
                SelectButton {
                    id: select
                    objectName: entry.extra.selectId
                    width: Math.min(implicitWidth, selectSetting.width)
                    label: entry.extra.current
                    muted: entry.extra.muted === true
                    disabled: !entry.extra.enabled
                    selected: entry.menuOpen && entry.menuOwner === entry.extra.selectId
                    onPressed: entry.openMenu(entry.extra.selectId, "select", select)
                }
                Row {
                    id: selectButtons
                    spacing: 6
                    Repeater {
                        model: entry.extra.buttons.slice(1)
                        SmallButton {
                            required property var modelData
                            objectName: modelData.id
                            label: modelData.label
                            icon: modelData.icon
                            onActivated: entry.settings.press(entry.itemKey, modelData.id)
                        }
                    }
                }
            }
        }
    }

    // The language picker: a searchable list; the press names the chosen
    // tag, or nothing for the system language.
    Component {
        id: languageRow
        SettingRow {
            label: entry.label
            description: entry.description === undefined ? undefined : entry.description
            SearchPicker {
                id: picker
                pickerId: entry.extra.pickerId
                width: 220
                height: 28
                label: entry.extra.currentLabel
                placeholder: entry.extra.placeholder
                emptyText: entry.extra.emptyText
                current: entry.extra.current === null ? undefined : entry.extra.current
                items: entry.extra.items
                onChose: (v) => {
                    close()
                    entry.settings.press(entry.itemKey, v === undefined || v === null ? "" : v)
                }
            }
        }
    }

    // A status report in one of the kit's four tones.
    Component {
        id: calloutRow
        Callout {
            objectName: "callout:" + entry.itemKey.split("|").pop()
            tone: entry.extra.tone
            title: entry.extra.title
            lines: entry.extra.lines
        }
    }

    // A labelled slider with the row's own fraction digits and unit. The
    // scale is the item's, set before the loaded row reads it: the row's
    // texts and fill are calls on the scale, which a binding does not follow.
    SliderScale {
        id: fineScale
        unit: entry.element === "slider" ? entry.extra.unit : ""
        decimals: entry.element === "slider" ? entry.extra.decimals : 0
        min: entry.min
        max: entry.max
    }
    Component {
        id: sliderRow
        SettingRow {
            label: entry.label
            description: entry.description === undefined ? undefined : entry.description
            ScaleSliderRow {
                objectName: "slider"
                scale: fineScale
                edit: entry.edit
                value: entry.value
                onChose: (v) => entry.settings.setValue(entry.itemKey, v)
            }
        }
    }

    // An exclusive choice whose entries explain themselves: the row's label
    // and description over the cards; a faded card takes no press.
    Component {
        id: optionCardsRow
        SettingBlock {
            label: entry.label
            description: entry.description === undefined ? undefined : entry.description
            OptionCards {
                objectName: "option-cards"
                width: parent.width
                options: entry.extra.options
                selected: entry.value
                isEnabled: function (value) {
                    const options = entry.extra.options
                    for (let i = 0; i < options.length; ++i)
                        if (options[i].value === value) return options[i].enabled
                    return false
                }
                onChose: (value) => entry.settings.setValue(entry.itemKey, value)
            }
        }
    }

    // A labelled percent whose texts come whole from the page while a typed
    // value goes on as typed (37,5 stays 37.5); the strip is 0..100 %.
    Component {
        id: percentSliderRow
        SettingRow {
            label: entry.label
            description: entry.description === undefined ? undefined : entry.description
            SliderRow {
                objectName: "slider"
                edit: entry.edit
                fraction: entry.extra.fraction
                readout: entry.extra.readout
                editText: entry.extra.editText
                step: entry.extra.step
                toPosition: function (n) { return n / 100 }
                onMoved: (position) => entry.settings.setValue(entry.itemKey, position * 100)
            }
        }
    }

    // A labelled switch, dimmed and inert while it cannot be used, or a
    // line in its place (`instead`: a copy running) that keeps its room, so
    // the row keeps its height whichever it shows.
    Component {
        id: switchRow
        SettingRow {
            label: entry.label
            description: entry.description === undefined ? undefined : entry.description
            Item {
                readonly property bool replaced: entry.extra.instead !== undefined
                implicitWidth: replaced ? insteadLine.implicitWidth : switchControl.implicitWidth
                implicitHeight: switchControl.implicitHeight
                Toggle {
                    id: switchControl
                    visible: !parent.replaced
                    on: entry.extra.on === true
                    opacity: entry.extra.operable ? 1 : 0.5
                    // Greyed through `disabled`: a switch whose own press
                    // turns `enabled` off (a library scan it starts) takes
                    // no press again once it is back on.
                    disabled: entry.extra.operable !== true || parent.replaced
                    onActivated: if (entry.extra.operable)
                                     entry.settings.setValue(entry.itemKey, on ? 0 : 1)
                }
                Text {
                    id: insteadLine
                    objectName: "switch-instead"
                    visible: parent.replaced
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: parent.replaced ? entry.extra.instead : ""
                    color: Theme.textMuted
                    font.pixelSize: entry.small
                }
            }
        }
    }

    Component {
        id: transportRow
        SettingRow {
            label: entry.label
            description: entry.description === undefined ? undefined : entry.description
            Row {
                spacing: 4
                Repeater {
                    model: entry.extra.buttons
                    IconButton {
                        required property var modelData
                        objectName: "transport-" + modelData.id
                        icon: modelData.icon
                        onActivated: entry.settings.press(entry.itemKey, modelData.id)
                    }
                }
            }
        }
    }

    Component {
        id: stationRow
        SettingsStationRow { host: entry }
    }

    Component {
        id: stationForm
        SettingsStationForm { host: entry }
    }

    // A labelled text field, the input under the label and its description.
    Component {
        id: textRow
        ColumnLayout {
            spacing: 4
            SettingRow {
                Layout.fillWidth: true
                label: entry.label
                description: entry.description === undefined ? undefined : entry.description
            }
            LineInput {
                objectName: "field:" + entry.itemKey.split("|").pop()
                Layout.fillWidth: true
                placeholder: entry.extra.placeholder
                text: entry.text
                onEdited: (t) => entry.settings.setText(entry.itemKey, t)
                property string kept: entry.text
                onKeptChanged: if (text !== kept) text = kept
            }
        }
    }

    // A labelled %placeholder% pattern with its preview or error below.
    Component {
        id: patternFieldRow
        ColumnLayout {
            spacing: 4
            SettingRow {
                Layout.fillWidth: true
                label: entry.label
                description: entry.description === undefined ? undefined : entry.description
            }
            PatternField {
                id: pattern
                Layout.fillWidth: true
                fieldId: entry.extra.fieldId
                placeholder: entry.extra.placeholder !== undefined ? entry.extra.placeholder : ""
                placeholders: entry.extra.placeholders
                help: entry.extra.help
                note: ({tone: entry.extra.noteTone, text: entry.extra.note})
                text: entry.text
                property string kept: entry.text
                onKeptChanged: if (pattern.text !== kept) pattern.text = kept
                Connections {
                    target: pattern.input
                    function onTextEdited() { entry.settings.setText(entry.itemKey, pattern.text) }
                }
            }
        }
    }

    Component {
        id: actionRow
        Flow {
            spacing: 6
            Repeater {
                model: entry.extra.buttons
                SmallButton {
                    id: actionButton
                    required property var modelData
                    label: modelData.label
                    icon: modelData.icon
                    disabled: !modelData.enabled
                    objectName: modelData.id
                    onActivated: {
                        if (modelData.menu !== undefined) {
                            entry.openMenu(modelData.id, modelData.id, actionButton)
                        } else {
                            entry.settings.press(entry.itemKey, modelData.id)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: inputsRow
        SettingsInputsRow { host: entry }
    }

    // A service's status and its one button; a dimmed button still acts.
    // A description, when the row has one, says what the button does.
    Component {
        id: accountRow
        RowLayout {
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "account-status"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: entry.label
                    wrapMode: Text.Wrap
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.875
                }
                Text {
                    objectName: "account-description"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: entry.description !== undefined && entry.description !== null
                          ? entry.description : ""
                    wrapMode: Text.Wrap
                    color: Theme.textFaint
                    font.pixelSize: entry.small
                }
            }
            SmallButton {
                label: entry.extra.button.label
                icon: entry.extra.button.icon
                opacity: entry.extra.button.dimmed ? 0.5 : 1
                onActivated: entry.settings.press(entry.itemKey, "account")
            }
        }
    }

    // A shader's routes under its block title: Add Route, the route rows
    // and, while nothing is routed, the note on the pool's own order.
    Component {
        id: shaderRoutes
        Column {
            spacing: 8
            SettingRow {
                width: parent.width
                label: entry.label
                description: entry.description === undefined ? undefined : entry.description
                AddRouteButton {
                    objectName: entry.itemKey.split("|").pop() + "-add"
                    editor: entry.extra.editor
                }
            }
            // The screen shader with no route takes the signals in pool
            // order: that note stands for the editor's "every slot reads zero".
            Text {
                objectName: "shader-legacy-note"
                textFormat: Text.PlainText
                visible: entry.extra.legacy !== undefined
                width: parent.width
                text: entry.extra.legacy !== undefined ? entry.extra.legacy : ""
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: entry.small
            }
            RouteEditorView {
                width: parent.width
                editor: entry.extra.editor
                emptyNoteShown: entry.extra.legacy === undefined
            }
        }
    }

    // A shader's sixteen slots under the block title, 12 px below the routes.
    Component {
        id: shaderSlots
        Column {
            topPadding: 12
            spacing: 8
            SettingRow {
                width: parent.width
                label: entry.label
                description: entry.description === undefined ? undefined : entry.description
            }
            SlotEditorView {
                width: parent.width
                editor: entry.extra.editor
            }
        }
    }

    Component {
        id: noticeBox
        Callout {
            objectName: "notice"
            tone: entry.extra.tone
            title: entry.extra.title
            lines: entry.extra.lines
        }
    }

    Component {
        id: chordRow
        SettingsChordRow {
            settings: entry.settings
            itemKey: entry.itemKey
            label: entry.label
            description: entry.description
            extra: entry.extra
        }
    }

    Component {
        id: codeBlock
        SettingsCodeBlock { host: entry }
    }

    Component {
        id: tabsRow
        SegmentedPicker {
            objectName: "tabs"
            options: entry.extra.options
            current: entry.extra.current
            textSize: entry.small
            onChose: (value) => entry.settings.press(entry.itemKey, String(value))
        }
    }

    // A duration on a logarithmic scale that snaps to the time steps.
    SliderScale {
        id: timeScale
        unit: entry.unit
        decimals: 0
        min: entry.min
        max: entry.max
        time: true
        log: true
    }
    Component {
        id: timeSliderRow
        SettingRow {
            label: entry.label
            description: entry.description === undefined ? undefined : entry.description
            ScaleSliderRow {
                objectName: "time-slider"
                scale: timeScale
                edit: entry.edit
                value: entry.value
                onChose: (v) => entry.settings.setValue(entry.itemKey, v)
            }
        }
    }

    Component {
        id: listRow
        SettingsListRow { host: entry }
    }

    // A line of text with menu entries drawn as the kit's chips between its
    // pieces, wrapping between words as every hint line does.
    Component {
        id: hintLine
        HintLine {
            fontPx: entry.small
            segments: entry.extra.segments
        }
    }

    // The drop-down of a button or a select, named after what opens it:
    // made the first time one opens, since a page of rows would otherwise
    // build a menu for each as it scrolls into sight.
    property PopupMenu menu: null
    property string menuOwner: ""
    readonly property bool menuOpen: menu !== null && menu.opened
    Component {
        id: menuMaker
        PopupMenu {}
    }
    function openMenu(owner, button, under) {
        if (!menu) menu = menuMaker.createObject(entry)
        menuOwner = owner
        menu.objectName = "dropdown-menu:" + owner
        // A drop-down under its control: shifted in from the window's edges,
        // never flipped to end beside it.
        menu.kept = true
        menu.model = entry.settings.menuFor(entry.itemKey, button)
        const at = under.mapToItem(entry, 0, under.height + 2)
        menu.x = at.x
        menu.y = at.y
        menu.open()
    }

    Component {
        id: paletteGrid
        SettingsPaletteGrid { host: entry }
    }
}
