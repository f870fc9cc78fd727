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

    objectName: itemKey
    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    height: implicitHeight

    // The delegate's roles, every one of them, for the kit's row.
    required property var model

    Loader {
        id: loader
        width: parent.width
        // The kit's rows take every role the items carry, bound, so a role
        // the row model gains reaches them without a change here.
        Component.onCompleted: {
            if (entry.element !== "") return
            const props = {settings: entry.settings, edit: entry.edit}
            const roles = entry.settings.rowRoles()
            for (let i = 0; i < roles.length; ++i) props[roles[i]] = entry.model[roles[i]]
            setSource("qrc:/qt/qml/Zyv/PanelApi/qml/PanelSettingsItem.qml", props)
        }
        onLoaded: {
            if (entry.element !== "") return
            const roles = entry.settings.rowRoles()
            for (let i = 0; i < roles.length; ++i) {
                const role = roles[i]
                item[role] = Qt.binding(function() { return entry.model[role] })
            }
        }
        sourceComponent: entry.element === "" ? undefined
                       : entry.element === "group" ? groupHead
                       : entry.element === "note" ? noteLine
                       : entry.element === "value" ? valueLine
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

    function toneColor(tone) {
        return tone === "warn" ? Theme.warningText : tone === "error" ? "#F87171"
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
            text: entry.label
            wrapMode: Text.Wrap
            color: entry.toneColor(entry.extra.tone)
            opacity: entry.extra.opacity === undefined ? 1 : entry.extra.opacity
            font.pixelSize: entry.small
        }
    }

    // The label, the value, the buttons. A value too long for the row (a
    // socket path) goes on its own line under the label, cut in the middle,
    // so it never runs into the buttons nor pushes them off the row.
    Component {
        id: valueLine
        ColumnLayout {
            id: valueColumn
            spacing: 2
            readonly property bool hasValue: entry.extra.value !== undefined
            // Beside the label while both fit with the buttons; the buttons'
            // width without the value, whichever of the two lines it is on.
            readonly property real buttonsWidth: {
                let sum = 0
                for (let i = 0; i < valueButtons.count; ++i) {
                    const b = valueButtons.itemAt(i)
                    if (b) sum += b.width + 6
                }
                return sum + (afterText.visible ? afterText.implicitWidth + 6 : 0)
            }
            readonly property bool valueBelow: hasValue && width > 0
                && labelText.implicitWidth + 6 + valueMetrics.advanceWidth(entry.extra.value)
                   + buttonsWidth > width
            FontMetrics {
                id: valueMetrics
                font.pixelSize: entry.small
            }
            // Placed by bindings: the value shows or hides with the width,
            // which a row layout of this Qt did not always follow.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(labelText.implicitHeight, tail.height)
                Text {
                    id: labelText
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(parent.width - tail.width - 6, Math.min(implicitWidth, 80))
                    text: entry.label
                    elide: Text.ElideRight
                    color: entry.extra.dimmed ? Theme.textMuted : Theme.text
                    font.pixelSize: Theme.fontPx * 0.875
                }
                Row {
                    id: tail
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    // Its whole text when the line has room (a figure that
                    // grew after the line was laid out too).
                    Text {
                        objectName: "value"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: valueColumn.hasValue && !valueColumn.valueBelow
                        text: valueColumn.hasValue ? entry.extra.value : ""
                        color: Theme.textMuted
                        font.pixelSize: entry.small
                    }
                    Repeater {
                        id: valueButtons
                        model: entry.extra.buttons !== undefined ? entry.extra.buttons : []
                        SmallButton {
                            required property var modelData
                            anchors.verticalCenter: parent.verticalCenter
                            objectName: modelData.id
                            label: modelData.icon === "icons/external-link.svg" ? "" : modelData.label
                            icon: modelData.icon
                            disabled: !modelData.enabled
                            onActivated: entry.settings.press(entry.itemKey, modelData.id)
                        }
                    }
                    Text {
                        id: afterText
                        objectName: "value-after"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: entry.extra.after !== undefined
                        text: visible ? entry.extra.after : ""
                        color: Theme.textMuted
                        font.pixelSize: entry.small
                    }
                }
            }
            Text {
                objectName: "value-below"
                Layout.fillWidth: true
                visible: valueColumn.valueBelow
                text: visible ? entry.extra.value : ""
                elide: Text.ElideMiddle
                color: Theme.textMuted
                font.pixelSize: entry.small
            }
            Text {
                objectName: "value-text"
                Layout.fillWidth: true
                visible: text.length > 0
                text: entry.description !== undefined ? entry.description : ""
                wrapMode: Text.Wrap
                color: entry.extra.dimmed ? Theme.textFaint : Theme.textMuted
                font.pixelSize: entry.small
            }
        }
    }

    Component {
        id: tableHead
        RowLayout {
            spacing: 8
            LayoutRepeater {
                model: entry.extra.labels
                Text {
                    required property string modelData
                    required property int index
                    Layout.fillWidth: index === 0
                    Layout.preferredWidth: index === 0 ? -1 : index === 3 ? 72 : 56
                    horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                    text: modelData
                    color: Theme.textFaint
                    font.pixelSize: entry.small
                }
            }
            Item { Layout.preferredWidth: 48 }
        }
    }

    // A source of the table besides the folders: a Subsonic server (its
    // title and pencil open its dialog, the x asks to remove it) or a plugin
    // source with its On/Off chip and no actions.
    Component {
        id: sourceRow
        RowLayout {
            objectName: "source"
            spacing: 8
            Icon {
                path: entry.extra.icon !== undefined ? entry.extra.icon : "icons/database.svg"
                size: 14
                color: Theme.textMuted
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    objectName: entry.extra.name !== undefined ? entry.extra.name : "source-title"
                    Layout.fillWidth: true
                    text: entry.extra.title
                    elide: Text.ElideRight
                    color: Theme.text
                    font.pixelSize: Theme.fontPx * 0.875
                    MouseArea {
                        anchors.fill: parent
                        enabled: entry.extra.editable === true
                        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: entry.settings.press(entry.itemKey, "edit")
                    }
                }
                Text {
                    objectName: "source-state"
                    visible: entry.extra.chip !== true
                    Layout.fillWidth: true
                    text: entry.extra.state
                    elide: Text.ElideRight
                    color: Theme.textMuted
                    font.pixelSize: entry.small
                }
                Rectangle {
                    objectName: "source-chip"
                    visible: entry.extra.chip === true
                    implicitWidth: chipText.implicitWidth + 10
                    implicitHeight: chipText.implicitHeight + 2
                    radius: height / 2
                    color: Theme.bgElevated
                    border.width: 1
                    border.color: Theme.border
                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        text: entry.extra.state
                        color: Theme.textMuted
                        font.pixelSize: entry.small
                    }
                }
            }
            Text {
                objectName: "source-tracks"
                Layout.preferredWidth: 56
                horizontalAlignment: Text.AlignRight
                text: entry.extra.tracks
                color: Theme.text
                font.pixelSize: entry.small
            }
            Text {
                objectName: "source-albums"
                Layout.preferredWidth: 56
                horizontalAlignment: Text.AlignRight
                text: entry.extra.albums
                color: Theme.text
                font.pixelSize: entry.small
            }
            Text {
                objectName: "source-size"
                Layout.preferredWidth: 72
                horizontalAlignment: Text.AlignRight
                text: entry.extra.size
                color: Theme.text
                font.pixelSize: entry.small
            }
            Row {
                Layout.preferredWidth: 48
                layoutDirection: Qt.RightToLeft
                spacing: 4
                IconButton {
                    objectName: "remove-source"
                    visible: entry.extra.editable === true
                    icon: "icons/close.svg"
                    opacity: entry.extra.dimmed ? 0.5 : 1
                    onActivated: entry.settings.press(entry.itemKey, "remove")
                }
                IconButton {
                    objectName: "edit-source"
                    visible: entry.extra.editable === true
                    icon: "icons/pencil.svg"
                    onActivated: entry.settings.press(entry.itemKey, "edit")
                }
            }
        }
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
        ColumnLayout {
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Row {
                    Layout.fillWidth: true
                    spacing: 4
                    clip: true
                    Text {
                        objectName: "folder-path"
                        text: entry.extra.path
                        elide: Text.ElideMiddle
                        width: Math.min(implicitWidth, parent.width - 20)
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.875
                    }
                    Icon {
                        objectName: "unreachable-" + entry.extra.path
                        visible: entry.extra.unreachable
                        anchors.verticalCenter: parent.verticalCenter
                        path: "icons/triangle-alert.svg"
                        size: 14
                        color: "#F87171"
                        Tooltip { text: entry.extra.tip; tipId: "" }
                    }
                }
                Text {
                    objectName: "folder-tracks"
                    Layout.preferredWidth: 56
                    horizontalAlignment: Text.AlignRight
                    text: entry.extra.tracks
                    color: Theme.text
                    font.pixelSize: entry.small
                }
                Text {
                    objectName: "folder-albums"
                    Layout.preferredWidth: 56
                    horizontalAlignment: Text.AlignRight
                    text: entry.extra.albums
                    color: Theme.text
                    font.pixelSize: entry.small
                }
                Text {
                    objectName: "folder-size"
                    Layout.preferredWidth: 72
                    horizontalAlignment: Text.AlignRight
                    text: entry.extra.size
                    color: Theme.text
                    font.pixelSize: entry.small
                }
                Item {
                    Layout.preferredWidth: 48
                    implicitHeight: remove.implicitHeight
                    IconButton {
                        id: remove
                        objectName: "remove-folder"
                        anchors.right: parent.right
                        icon: "icons/close.svg"
                        opacity: entry.extra.dimmed ? 0.5 : 1
                        onActivated: entry.settings.press(entry.itemKey, "remove")
                    }
                }
            }
            Callout {
                visible: entry.extra.portal === true
                Layout.fillWidth: true
                title: entry.extra.portalTitle !== undefined ? entry.extra.portalTitle : ""
                lines: entry.extra.portal === true
                       ? [entry.extra.portalNote, entry.extra.portalHint] : []
            }
            RowLayout {
                visible: entry.extra.portal === true
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: command.implicitHeight + 8
                    radius: 4
                    color: Theme.bgControl
                    Text {
                        id: command
                        objectName: "portal-command"
                        x: 6
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 12
                        elide: Text.ElideMiddle
                        text: entry.extra.command !== undefined ? entry.extra.command : ""
                        color: Theme.textMuted
                        font.family: "monospace"
                        font.pixelSize: entry.small
                    }
                }
                SmallButton {
                    label: entry.extra.copy !== undefined ? entry.extra.copy.label : ""
                    icon: "icons/copy.svg"
                    onActivated: entry.settings.press(entry.itemKey, "copy")
                }
            }
        }
    }

    Component {
        id: patternRow
        RowLayout {
            spacing: 8
            Text {
                objectName: "pattern"
                Layout.fillWidth: true
                text: entry.label
                elide: Text.ElideRight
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
                visible: entry.extra.label !== undefined
                Layout.fillWidth: visible
                text: visible ? entry.extra.label : ""
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.875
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
                SelectField {
                    id: select
                    objectName: entry.extra.selectId
                    width: Math.min(implicitWidth, selectSetting.width)
                    label: entry.extra.current
                    muted: entry.extra.muted === true
                    opacity: entry.extra.enabled ? 1 : 0.5
                    selected: selectMenu.opened
                    onPressed: {
                        if (!entry.extra.enabled) return
                        selectMenu.model = entry.settings.menuFor(entry.itemKey, "select")
                        const at = select.mapToItem(entry, 0, select.height + 2)
                        selectMenu.x = at.x
                        selectMenu.y = at.y
                        selectMenu.open()
                    }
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
                width: 220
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
                width: 220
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

    // A labelled switch, dimmed and inert while it cannot be used.
    Component {
        id: switchRow
        SettingRow {
            label: entry.label
            description: entry.description === undefined ? undefined : entry.description
            Toggle {
                on: entry.extra.on
                opacity: entry.extra.operable ? 1 : 0.5
                enabled: entry.extra.operable
                onActivated: if (entry.extra.operable)
                                 entry.settings.setValue(entry.itemKey, on ? 0 : 1)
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

    // One saved station: its name (or address) over its address, and remove.
    Component {
        id: stationRow
        Rectangle {
            implicitHeight: stationLines.implicitHeight + 12
            radius: 6
            color: "transparent"
            border.width: 1
            border.color: Theme.border
            ColumnLayout {
                id: stationLines
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 48
                spacing: 2
                Text {
                    objectName: "station-name"
                    Layout.fillWidth: true
                    text: entry.label
                    elide: Text.ElideRight
                    color: Theme.text
                    font.pixelSize: Theme.fontPx * 0.875
                }
                Text {
                    objectName: "station-url"
                    Layout.fillWidth: true
                    text: entry.extra.url
                    elide: Text.ElideMiddle
                    color: Theme.textMuted
                    font.pixelSize: entry.small
                }
            }
            IconButton {
                objectName: "remove-station"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                icon: "icons/close.svg"
                onActivated: entry.settings.press(entry.itemKey, "remove")
            }
        }
    }

    // The add form: address, name and Add; Enter in either field adds.
    Component {
        id: stationForm
        RowLayout {
            spacing: 8
            LineInput {
                id: stationUrl
                objectName: "field:" + entry.extra.urlField
                Layout.fillWidth: true
                width: 200
                placeholder: entry.extra.urlPlaceholder
                text: entry.extra.url
                onEdited: (t) => entry.settings.setField(entry.extra.urlField, t)
                onAccepted: entry.settings.press(entry.itemKey, "submit")
                property string kept: entry.extra.url
                onKeptChanged: if (text !== kept) text = kept
            }
            LineInput {
                id: stationName
                objectName: "field:" + entry.extra.nameField
                Layout.preferredWidth: 180
                width: 180
                placeholder: entry.extra.namePlaceholder
                text: entry.extra.name
                onEdited: (t) => entry.settings.setField(entry.extra.nameField, t)
                onAccepted: entry.settings.press(entry.itemKey, "submit")
                property string kept: entry.extra.name
                onKeptChanged: if (text !== kept) text = kept
            }
            SmallButton {
                objectName: "add-station"
                label: entry.extra.button.label
                icon: entry.extra.button.icon
                disabled: !entry.extra.button.enabled
                opacity: disabled ? 0.5 : 1
                onActivated: if (!disabled) entry.settings.press(entry.itemKey, "add")
            }
        }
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
                            addMenu.model = entry.settings.menuFor(entry.itemKey, modelData.id)
                            const at = actionButton.mapToItem(entry, 0, actionButton.height + 2)
                            addMenu.x = at.x
                            addMenu.y = at.y
                            addMenu.open()
                        } else {
                            entry.settings.press(entry.itemKey, modelData.id)
                        }
                    }
                }
            }
        }
    }

    // A labelled row of text inputs and buttons. Typing reaches the window as
    // "field\ntext"; Enter and leaving a field commit it. A masked input is
    // never given its text back: it shows whether a secret is stored.
    Component {
        id: inputsRow
        Column {
            spacing: 2
            SettingRow {
                id: inputsLine
                width: parent.width
                label: entry.label
                description: entry.description === undefined || entry.description === null
                             ? undefined : entry.description
                // The fields and buttons side by side while the row has room,
                // wrapping under each other when it has not (two import
                // buttons in German ran off the row's left end).
                Flow {
                    spacing: 8
                    readonly property real natural: {
                        let sum = 0
                        for (let i = 0; i < children.length; ++i)
                            if (children[i].visible && children[i].width > 0)
                                sum += children[i].width + spacing
                        return Math.max(0, sum - spacing)
                    }
                    width: Math.min(natural, inputsLine.width)
                    // By count: a rebuild while typing keeps the inputs.
                    Repeater {
                        model: entry.extra.inputs !== undefined ? entry.extra.inputs.length : 0
                        LineInput {
                            id: input
                            required property int index
                            readonly property var spec: (entry.extra && entry.extra.inputs
                                                         && entry.extra.inputs[index]) || ({})
                            objectName: "input:" + (spec.id || "")
                            width: spec.width || 240
                            echoMode: spec.masked ? TextInput.Password : TextInput.Normal
                            placeholder: spec.stored ? "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"
                                                     : (spec.placeholder || "")
                            Component.onCompleted: text = spec.text || ""
                            onEdited: (t) => entry.settings.setText(entry.itemKey, spec.id + "\n" + t)
                            onAccepted: entry.settings.press(entry.itemKey, "commit:" + spec.id)
                            onInputFocusChanged: if (!inputFocus)
                                entry.settings.press(entry.itemKey, "commit:" + spec.id)
                        }
                    }
                    Repeater {
                        model: entry.extra.buttons !== undefined ? entry.extra.buttons : []
                        // As tall as a field beside it, so the button sits centred.
                        Item {
                            required property var modelData
                            width: inputButton.width
                            height: entry.extra.inputs !== undefined && entry.extra.inputs.length > 0
                                    ? Math.max(inputButton.height, 26) : inputButton.height
                            SmallButton {
                                id: inputButton
                                anchors.verticalCenter: parent.verticalCenter
                                label: modelData.label
                                icon: modelData.icon
                                disabled: !modelData.enabled
                                opacity: modelData.dimmed === true ? 0.5 : 1
                                onActivated: entry.settings.press(entry.itemKey, modelData.id)
                            }
                        }
                    }
                }
            }
            Text {
                objectName: "input-hint"
                width: parent.width
                visible: entry.extra.hint !== undefined
                text: visible ? entry.extra.hint : ""
                wrapMode: Text.Wrap
                color: Theme.textFaint
                font.pixelSize: entry.small
            }
            Text {
                objectName: "input-note"
                width: parent.width
                visible: entry.extra.note !== undefined
                text: visible ? entry.extra.note : ""
                wrapMode: Text.Wrap
                color: entry.toneColor(entry.extra.noteTone)
                font.pixelSize: entry.small
            }
        }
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
                    Layout.fillWidth: true
                    text: entry.label
                    wrapMode: Text.Wrap
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.875
                }
                Text {
                    objectName: "account-description"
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
            Text {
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
        ColumnLayout {
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: entry.label
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.875
            }
            Text {
                Layout.fillWidth: true
                visible: text.length > 0
                text: entry.description !== undefined && entry.description !== null
                      ? entry.description : ""
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: entry.small
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: code.implicitHeight + 12
                radius: 4
                color: Theme.bgControl
                Text {
                    id: code
                    objectName: entry.extra.name
                    x: 8
                    y: 6
                    width: parent.width - 16
                    textFormat: Text.MarkdownText
                    text: entry.extra.markdown
                    wrapMode: Text.WrapAnywhere
                    color: Theme.text
                    font.pixelSize: entry.small
                }
            }
        }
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
        ColumnLayout {
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    text: entry.label
                    elide: Text.ElideRight
                    color: Theme.text
                    font.pixelSize: Theme.fontPx * 0.875
                }
                ScaleSliderRow {
                    objectName: "time-slider"
                    width: 220
                    scale: timeScale
                    edit: entry.edit
                    value: entry.value
                    onChose: (v) => entry.settings.setValue(entry.itemKey, v)
                }
            }
            Text {
                Layout.fillWidth: true
                visible: text.length > 0
                text: entry.description !== undefined ? entry.description : ""
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: entry.small
            }
        }
    }

    // A row of a list the page manages: indented by depth, an optional
    // chevron and icon, the label with its byline, a badge, the kind, role
    // chips and buttons (icon buttons when they have no label; "hover" ones
    // only while the pointer is over the row).
    Component {
        id: listRow
        Item {
            objectName: "list-row"
            implicitHeight: listLine.implicitHeight + 8
            HoverHandler { id: rowHover }
            // A boxed row (a plugin's entry) draws its border.
            Rectangle {
                visible: entry.extra.boxed === true
                anchors.fill: parent
                radius: 6
                color: "transparent"
                border.width: 1
                border.color: Theme.border
            }
            RowLayout {
                id: listLine
                x: (entry.extra.indent !== undefined ? entry.extra.indent : 0) * 14
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                IconButton {
                    objectName: entry.extra.chevronId !== undefined ? entry.extra.chevronId : "chevron"
                    visible: entry.extra.chevron !== undefined
                    icon: visible ? entry.extra.chevron : ""
                    onActivated: entry.settings.press(entry.itemKey, "chevron")
                }
                Item {
                    visible: entry.extra.gap !== undefined
                    implicitWidth: visible ? entry.extra.gap : 0
                }
                Icon {
                    visible: entry.extra.icon !== undefined
                    path: visible ? entry.extra.icon : ""
                    size: Theme.fontPx * 0.875
                    color: Theme.textFaint
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        Layout.fillWidth: true
                        text: entry.label
                        elide: Text.ElideRight
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.875
                    }
                    Text {
                        objectName: "byline"
                        visible: entry.extra.byline !== undefined
                        text: visible ? entry.extra.byline : ""
                        color: Theme.textFaint
                        font.pixelSize: entry.small
                    }
                }
                Rectangle {
                    objectName: "badge"
                    visible: entry.extra.badge !== undefined
                    implicitWidth: badgeText.implicitWidth + 16
                    implicitHeight: badgeText.implicitHeight + 4
                    radius: 2
                    color: Theme.bgControl
                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: parent.visible ? entry.extra.badge : ""
                        color: Theme.textFaint
                        font.pixelSize: entry.small
                    }
                }
                Text {
                    objectName: "kind"
                    visible: entry.extra.kind !== undefined
                    text: visible ? entry.extra.kind : ""
                    color: Theme.textFaint
                    font.pixelSize: entry.small
                }
                LayoutRepeater {
                    model: entry.extra.chips !== undefined ? entry.extra.chips : []
                    FocusControl {
                        id: roleChip
                        required property var modelData
                        objectName: "chip:" + modelData.id
                        implicitWidth: chipText.implicitWidth + 16
                        implicitHeight: chipText.implicitHeight + 4
                        ringRadius: 2
                        onActivated: entry.settings.press(entry.itemKey, modelData.id)
                        Rectangle {
                            anchors.fill: parent
                            radius: 2
                            color: roleChip.modelData.active ? Theme.accent
                                 : roleChip.hovered ? Theme.bgControlHover : Theme.bgControl
                        }
                        Text {
                            id: chipText
                            anchors.centerIn: parent
                            text: modelData.label
                            color: modelData.active ? Theme.textOnAccent : Theme.textFaint
                            font.pixelSize: entry.small
                        }
                    }
                }
                LayoutRepeater {
                    model: entry.extra.buttons !== undefined ? entry.extra.buttons : []
                    Item {
                        id: slot
                        required property var modelData
                        implicitWidth: loaded.item ? loaded.item.implicitWidth : 0
                        implicitHeight: loaded.item ? loaded.item.implicitHeight : 0
                        opacity: modelData.hover === true && !rowHover.hovered ? 0 : 1
                        Loader {
                            id: loaded
                            sourceComponent: slot.modelData.label === "" ? iconOnly : labelled
                        }
                        Component {
                            id: iconOnly
                            IconButton {
                                objectName: slot.modelData.id
                                icon: slot.modelData.icon
                                disabled: !slot.modelData.enabled
                                onActivated: entry.settings.press(entry.itemKey, slot.modelData.id)
                                Rectangle {
                                    // An icon button that is on.
                                    visible: slot.modelData.active === true
                                    anchors.fill: parent
                                    z: -1
                                    radius: 6
                                    color: Theme.bgControlActive
                                }
                                Tooltip {
                                    text: slot.modelData.tip !== undefined ? slot.modelData.tip : ""
                                    tipId: ""
                                }
                            }
                        }
                        Component {
                            id: labelled
                            SmallButton {
                                objectName: slot.modelData.id
                                label: slot.modelData.label
                                icon: slot.modelData.icon
                                disabled: !slot.modelData.enabled
                                onActivated: entry.settings.press(entry.itemKey, slot.modelData.id)
                            }
                        }
                    }
                }
                Toggle {
                    objectName: entry.extra.toggleId !== undefined ? entry.extra.toggleId : "toggle"
                    visible: entry.extra.toggle !== undefined
                    on: entry.extra.toggle === true
                    onActivated: entry.settings.press(entry.itemKey, "switch")
                }
            }
        }
    }

    // A line of text with menu entries drawn as chips between its pieces.
    Component {
        id: hintLine
        Flow {
            objectName: "hint-line"
            spacing: 4
            Repeater {
                model: entry.extra.parts
                Rectangle {
                    required property var modelData
                    implicitWidth: partText.implicitWidth + (modelData.chip ? 12 : 0)
                    implicitHeight: partText.implicitHeight + (modelData.chip ? 4 : 0)
                    radius: 4
                    color: modelData.chip ? Theme.bgControl : "transparent"
                    Text {
                        id: partText
                        anchors.centerIn: parent
                        text: modelData.text
                        color: modelData.chip ? Theme.text : Theme.textMuted
                        font.pixelSize: entry.small
                    }
                }
            }
        }
    }

    PopupMenu {
        id: addMenu
        objectName: "dropdown-menu:add-source"
    }
    PopupMenu {
        id: selectMenu
        objectName: "dropdown-menu:" + (entry.extra.selectId !== undefined ? entry.extra.selectId : "")
    }

    // The Colors editor: the 25 roles under their group names, 2 to 4 to a
    // line by the width, each the kit's colour picker beside its label; a
    // static swatch instead while song theming drives the colours. The
    // repeaters count rather than take the cells, so a pick's echo updates
    // the open picker instead of making it anew.
    Component {
        id: paletteGrid
        Column {
            id: roleGrid
            objectName: "palette-grid"
            // Empty while the item is being taken down.
            readonly property var cells: entry.extra.cells !== undefined ? entry.extra.cells : []
            readonly property bool locked: entry.extra.locked === true
            readonly property int columns: Math.max(2, Math.min(4, Math.floor(width / 150)))
            // The first role of each group, and the end.
            readonly property var starts: {
                const out = []
                for (let i = 0; i < cells.length; ++i)
                    if (i === 0 || cells[i].group !== cells[i - 1].group) out.push(i)
                out.push(cells.length)
                return out
            }
            readonly property int groupCount: starts.length - 1
            spacing: 4
            Repeater {
                model: roleGrid.groupCount
                Column {
                    id: group
                    required property int index
                    readonly property int first: roleGrid.starts[index] || 0
                    width: roleGrid.width
                    spacing: 4
                    Text {
                        text: (roleGrid.cells[group.first] || {group: ""}).group
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.6875
                    }
                    Grid {
                        columns: roleGrid.columns
                        columnSpacing: 8
                        rowSpacing: 4
                        Repeater {
                            model: Math.max(0, (roleGrid.starts[group.index + 1] || 0) - group.first)
                            Row {
                                id: cell
                                required property int index
                                readonly property int role: group.first + index
                                readonly property var info: roleGrid.cells[role]
                                                           || ({token: "", label: "", color: "transparent"})
                                objectName: "cell:" + info.token
                                width: (roleGrid.width - 8 * (roleGrid.columns - 1)) / roleGrid.columns
                                spacing: 6
                                ColorPicker {
                                    objectName: "role-color"
                                    visible: !roleGrid.locked
                                    size: 18
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: cell.info.color
                                    onPicked: (hex) => entry.settings.press(entry.itemKey,
                                                                            "set:" + cell.role + ":" + hex)
                                    onCleared: entry.settings.press(entry.itemKey, "clear:" + cell.role)
                                }
                                Rectangle {
                                    objectName: "role-swatch"
                                    visible: roleGrid.locked
                                    width: Theme.fontPx * 1.25
                                    height: width
                                    radius: 6
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: cell.info.color
                                    border.width: 1
                                    border.color: Theme.border
                                }
                                Text {
                                    width: cell.width - 30
                                    anchors.verticalCenter: parent.verticalCenter
                                    elide: Text.ElideRight
                                    text: cell.info.label
                                    color: Theme.text
                                    font.pixelSize: Theme.fontPx * 0.75
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
