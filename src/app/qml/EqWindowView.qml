import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi
import Zyv.App


// The equaliser window: the header with the Equalizer and Spatial tabs, the
// compact transport and the shown tab's switch; below it the tab's body. It
// holds no values: everything is read from `eq` and every edit goes to it.
Rectangle {
    id: page
    property var eq: null

    objectName: "eq-page"
    anchors.fill: parent
    color: Theme.bgElevated

    Connections {
        target: page.Window.window
        function onActiveChanged() {
            if (page.Window.window.active && page.eq) page.eq.activated()
        }
        // A control reached with Tab scrolls into sight, as on the settings pages.
        function onActiveFocusItemChanged() {
            const item = page.Window.window.activeFocusItem
            if (item && item.activeFocusOnTab) scroller.bringIntoView(item)
        }
    }

    InlineEditor { id: inlineEditor }

    // The label columns: 44 px beside the band's rows and 64 px on the
    // Spatial tab, wider where a language's words are longer than that.
    FontMetrics {
        id: labelMetrics
        font.pixelSize: Theme.fontPx * 0.8
    }
    function labelColumn(least, ids) {
        let width = least
        for (let i = 0; i < ids.length; ++i)
            width = Math.max(width, Math.ceil(labelMetrics.advanceWidth(I18n.t(ids[i]))) + 6)
        return width
    }
    readonly property real bandLabels: labelColumn(44, ["eq-freq-label", "eq-gain-label",
                                                        "eq-width-label"])
    readonly property real spatialLabels: labelColumn(64, [
        "eq-convolver-profile-label", "eq-convolver-mode-label", "eq-convolver-wet-label",
        "eq-convolver-width-label", "eq-convolver-crossfeed-label", "eq-convolver-gain-label",
        "eq-convolver-fl", "eq-convolver-fr", "eq-convolver-fc", "eq-convolver-sl",
        "eq-convolver-sr", "eq-convolver-bl", "eq-convolver-br"])

    // A drop-down of {value, label} choices: the kit's, a tab stop whose
    // list takes the keys. In a row it takes its width down to `least` when
    // the row is short of room.
    component Choice: SelectButton {
        property real least: 72
        implicitWidth: 150
        Layout.fillWidth: true
        Layout.minimumWidth: least
        Layout.maximumWidth: implicitWidth
        label: {
            for (let i = 0; i < choices.length; ++i)
                if (choices[i].value === value) return choices[i].label
            return choices.length > 0 ? choices[0].label : ""
        }
    }

    // A label column and a linear slider strip with its readout.
    component StripRow: RowLayout {
        id: stripRow
        property string label
        property real labelWidth: page.bandLabels
        property real value: 0
        property real low: 0
        property real high: 1
        property int decimals: 0
        property string unit: ""
        signal chose(real value)
        Layout.fillWidth: true
        spacing: 8
        Text {
            objectName: stripRow.objectName + "-label"
            textFormat: Text.PlainText
            Layout.preferredWidth: stripRow.labelWidth
            text: stripRow.label
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.8
        }
        SliderStrip {
            objectName: stripRow.objectName + "-strip"
            Layout.fillWidth: true
            fraction: (stripRow.value - stripRow.low) / (stripRow.high - stripRow.low)
            step: 0.01
            onMoved: (position) => {
                const v = stripRow.low + Math.max(0, Math.min(1, position)) * (stripRow.high - stripRow.low)
                const scale = Math.pow(10, stripRow.decimals)
                stripRow.chose(Math.round(v * scale) / scale)
            }
        }
        Text {
            objectName: stripRow.objectName + "-readout"
            textFormat: Text.PlainText
            Layout.preferredWidth: 64
            horizontalAlignment: Text.AlignRight
            // In the language's number form; a percentage as the language writes one.
            text: stripRow.unit === "%"
                  ? I18n.t("unit-percent", {value: I18n.decimal(stripRow.value, stripRow.decimals)})
                  : I18n.decimal(stripRow.value, stripRow.decimals) + stripRow.unit
            color: Theme.text
            font.pixelSize: Theme.fontPx * 0.8
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        // Header: tabs, transport, the shown tab's switch.
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            LayoutRepeater {
                model: [I18n.t("eq-heading"), I18n.t("eq-convolver-spatial")]
                // Tab stops of the kit: Enter or Space selects as a click does.
                delegate: FocusControl {
                    id: tab
                    required property int index
                    required property string modelData
                    objectName: "eq-tab-" + index
                    readonly property bool current: page.eq && page.eq.activeTab === index
                    implicitWidth: tabText.implicitWidth + 20
                    implicitHeight: 26
                    onActivated: page.eq.selectTab(index)
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: tab.current ? Theme.bgControl : "transparent"
                    }
                    Text {
                        id: tabText
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: tab.modelData
                        color: tab.current ? Theme.textBright : Theme.textMuted
                        font.pixelSize: Theme.fontPx
                        font.weight: tab.current ? Font.DemiBold : Font.Normal
                    }
                }
            }
            MiniTransportRow {
                visible: page.eq !== null && page.eq.hasPlayer
                player: page.eq ? page.eq.player : null
                random: true
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "eq-layout-badge"
                visible: page.eq !== null && page.eq.activeTab === 1 && page.eq.layoutBadge.length > 0
                implicitWidth: badgeText.implicitWidth + 12
                implicitHeight: 18
                radius: 9
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.18)
                Text {
                    id: badgeText
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: page.eq ? page.eq.layoutBadge : ""
                    color: Theme.accent
                    font.pixelSize: Theme.fontPx * 0.7
                }
            }
            Toggle {
                objectName: page.eq && page.eq.activeTab === 1 ? "eq-spatial-enabled" : "eq-enabled"
                on: page.eq ? (page.eq.activeTab === 1 ? page.eq.spatialEnabled : page.eq.eqEnabled) : false
                onActivated: page.eq.activeTab === 1 ? page.eq.toggleSpatial() : page.eq.toggleEnabled()
            }
        }

        // The shown tab's body scrolls when the window is shorter than it,
        // and is laid out at the window's width, never wider.
        Flickable {
            id: scroller
            objectName: "eq-scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: body.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            function bringIntoView(item) {
                let inside = item
                while (inside && inside !== scroller.contentItem) inside = inside.parent
                if (!inside) return
                const top = item.mapToItem(scroller.contentItem, 0, 0).y
                const most = Math.max(0, scroller.contentHeight - scroller.height)
                scroller.contentY = Math.min(most, Kit.revealedContentY(scroller.contentY, scroller.height,
                                                                        top, top + item.height, 0, 8))
            }
            // Drags belong to the plot's points and the sliders: the bar and
            // the wheel scroll.
            interactive: false
            ScrollBar.vertical: ScrollBar {
                objectName: "eq-scrollbar"
                policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn
                                                                 : ScrollBar.AlwaysOff
            }
            // Under the body: a turn that no control takes scrolls it.
            MouseArea {
                width: scroller.contentWidth
                height: scroller.contentHeight
                acceptedButtons: Qt.NoButton
                onWheel: (wheel) => {
                    const d = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * 48
                    const most = Math.max(0, scroller.contentHeight - scroller.height)
                    scroller.contentY = Math.max(0, Math.min(most, scroller.contentY - d))
                }
            }

            ColumnLayout {
                id: body
                // Room for the scroll bar while it shows.
                width: scroller.width - (scroller.contentHeight > scroller.height ? 12 : 0)
                spacing: 10
                // The Equalizer tab.
                ColumnLayout {
                    objectName: "eq-equalizer-tab"
                    visible: page.eq !== null && page.eq.activeTab === 0
                    Layout.fillWidth: true
                    spacing: 8

                    // Presets row: the presets and the name with its buttons, the
                    // second group at the right end. Short of room the preset
                    // field narrows to its least, and below that the second
                    // group goes to a line of its own: the name keeps its 140 px.
                    GridLayout {
                        id: presetsRow
                        objectName: "eq-presets-row"
                        Layout.fillWidth: true
                        // Read off the window, not the layout placing the row:
                        // the margins and the scroll bar's room when it shows.
                        readonly property real room: page.width - 24 - 12
                        readonly property real presetsLeast: presets.implicitWidth
                                                             - presetChoice.implicitWidth
                                                             + presetChoice.least
                        readonly property bool oneLine: presetsLeast + 6 + naming.implicitWidth <= room
                        columns: oneLine ? 2 : 1
                        columnSpacing: 6
                        rowSpacing: 6
                        RowLayout {
                            id: presets
                            Layout.fillWidth: true
                            Layout.maximumWidth: implicitWidth
                            spacing: 6
                            SmallButton {
                                objectName: "eq-autoeq"
                                label: I18n.t("eq-autoeq")
                                icon: "icons/headphones.svg"
                                onActivated: page.eq.openAutoEq()
                            }
                            Choice {
                                id: presetChoice
                                objectName: "eq-preset"
                                implicitWidth: 130
                                disabled: page.eq === null || page.eq.presetNames.length === 0
                                muted: disabled
                                choices: {
                                    const out = [{ value: -1, label: I18n.t("eq-presets") }]
                                    if (page.eq)
                                        for (let i = 0; i < page.eq.presetNames.length; ++i)
                                            out.push({ value: i, label: page.eq.presetNames[i] })
                                    return out
                                }
                                value: page.eq ? page.eq.presetNames.indexOf(page.eq.currentPreset) : -1
                                onChose: (v) => { if (v >= 0) page.eq.loadPreset(page.eq.presetNames[v]) }
                            }
                            IconButton {
                                objectName: "eq-preset-delete"
                                icon: "icons/trash-2.svg"
                                enabled: page.eq !== null && page.eq.currentPreset.length > 0
                                onActivated: page.eq.deleteCurrentPreset()
                            }
                        }
                        RowLayout {
                            id: naming
                            Layout.alignment: Qt.AlignRight
                            spacing: 6
                            LineInput {
                                objectName: "eq-preset-name"
                                Layout.preferredWidth: 140
                                // The select field's height and text, as the buttons beside it.
                                height: 22
                                textSize: Theme.fontPx * 0.75
                                placeholder: I18n.t("eq-preset-name")
                                text: page.eq ? page.eq.presetName : ""
                                onEdited: (text) => page.eq.setPresetName(text)
                                onAccepted: page.eq.savePreset()
                            }
                            SmallButton {
                                objectName: "eq-preset-save"
                                label: I18n.t("eq-preset-save")
                                icon: "icons/download.svg"
                                enabled: page.eq !== null && page.eq.canSavePreset
                                onActivated: page.eq.savePreset()
                            }
                            SmallButton {
                                objectName: "eq-preset-export"
                                label: I18n.t("eq-preset-export")
                                icon: "icons/upload.svg"
                                onActivated: page.eq.exportPreset()
                            }
                        }
                    }

                    Text {
                        objectName: "eq-help"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: I18n.t("eq-help-text")
                        wrapMode: Text.WordWrap
                        color: Theme.textFaint
                        font.pixelSize: Theme.fontPx * 0.75
                    }

                    // The plot with its band points, then the axis labels 4 px below.
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 150
                            radius: 6
                            color: Theme.bgControl
                            clip: true
                            EqPlotItem {
                                id: plot
                                objectName: "eq-plot"
                                anchors.fill: parent
                                window: page.eq
                                accent: Theme.accent
                                faint: Theme.textFaint
                            }
                            // Ten lasting points, each following its band (a list model would
                            // rebuild them on every move).
                            Repeater {
                                model: 10
                                delegate: Rectangle {
                                    required property int index
                                    readonly property var band: page.eq ? page.eq.points[index] : ({ x: 0, y: 0.5, alpha: 0.4, label: index + 1 })
                                    objectName: "eq-point-" + index
                                    x: band.x * plot.width - 7
                                    y: band.y * plot.height - 7
                                    width: 14
                                    height: 14
                                    radius: 7
                                    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, band.alpha)
                                    Text {
                                        objectName: "eq-point-label"
                                        textFormat: Text.PlainText
                                        anchors.centerIn: parent
                                        text: parent.band.label
                                        color: Theme.bestTextOn(parent.color, Theme.bgControl)
                                        font.pixelSize: 8
                                        font.weight: Font.DemiBold
                                    }
                                }
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 14
                            Repeater {
                                model: page.eq ? page.eq.axisLabels : []
                                delegate: Text {
                                    textFormat: Text.PlainText
                                    required property var modelData
                                    width: modelData.align === 0 ? 40 : implicitWidth
                                    x: modelData.align < 0 ? 0
                                       : modelData.align > 0 ? parent.width - implicitWidth
                                       : modelData.x * parent.width - 20
                                    horizontalAlignment: Text.AlignHCenter
                                    text: modelData.text
                                    color: Theme.textFaint
                                    font.pixelSize: Theme.fontPx * 0.65
                                }
                            }
                        }
                    }

                    // Buttons and analyzer choices under the plot.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        SmallButton {
                            objectName: "eq-flatten"
                            label: I18n.t("eq-flatten")
                            icon: "icons/minus.svg"
                            onActivated: page.eq.flatten()
                        }
                        SmallButton {
                            objectName: "eq-reset-bands"
                            label: I18n.t("eq-reset-bands")
                            icon: "icons/refresh-cw.svg"
                            onActivated: page.eq.resetBands()
                        }
                        Item { Layout.fillWidth: true }
                        Choice {
                            objectName: "eq-analyzer"
                            implicitWidth: 120
                            choices: [{ value: 0, label: I18n.t("eq-analyzer-wave") },
                                      { value: 1, label: I18n.t("eq-analyzer-bars") },
                                      { value: 2, label: I18n.t("eq-analyzer-off") }]
                            value: page.eq ? page.eq.analyzerMode : 0
                            onChose: (v) => page.eq.setAnalyzer(v)
                        }
                        Choice {
                            objectName: "eq-fft"
                            implicitWidth: 100
                            visible: page.eq !== null && page.eq.analyzerMode !== 2
                            choices: page.eq ? page.eq.fftChoices : []
                            value: page.eq ? page.eq.fftSize : 0
                            onChose: (v) => page.eq.setFftSize(v)
                        }
                    }

                    // The selected band's editor rows.
                    Text {
                        objectName: "eq-band-heading"
                        textFormat: Text.PlainText
                        text: page.eq ? page.eq.bandHeading : ""
                        color: Theme.textBright
                        font.pixelSize: Theme.fontPx * 0.9
                        font.weight: Font.DemiBold
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Text {
                            textFormat: Text.PlainText
                            Layout.preferredWidth: page.bandLabels
                            text: I18n.t("eq-freq-label")
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.8
                        }
                        SliderRow {
                            objectName: "eq-freq"
                            Layout.fillWidth: true
                            edit: inlineEditor
                            readout: page.eq ? page.eq.freqReadout : ""
                            // As the Gain and Width readouts below read.
                            readoutPx: Theme.fontPx * 0.8
                            editText: page.eq ? page.eq.freqEditText : ""
                            fraction: page.eq ? page.eq.freqFraction : 0
                            step: 0.025
                            entryLimit: 1
                            toPosition: function (n) { return page.eq.typedFreqPosition(n) }
                            onMoved: (position) => page.eq.setFreqPosition(position)
                        }
                    }
                    StripRow {
                        objectName: "eq-gain"
                        label: I18n.t("eq-gain-label")
                        low: -12
                        high: 12
                        decimals: 1
                        unit: " dB"
                        value: page.eq ? page.eq.gain : 0
                        onChose: (v) => page.eq.setGain(v)
                    }
                    StripRow {
                        objectName: "eq-width"
                        label: I18n.t("eq-width-label")
                        low: 0.2
                        high: 12
                        decimals: 2
                        unit: " Q"
                        value: page.eq ? page.eq.q : 1
                        onChose: (v) => page.eq.setQ(v)
                    }
                }

                // The Spatial tab.
                ColumnLayout {
                    objectName: "eq-spatial-tab"
                    visible: page.eq !== null && page.eq.activeTab === 1
                    Layout.fillWidth: true
                    spacing: 8

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Text {
                            textFormat: Text.PlainText
                            Layout.preferredWidth: page.spatialLabels
                            text: I18n.t("eq-convolver-profile-label")
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.8
                        }
                        Choice {
                            objectName: "eq-convolver-ir"
                            implicitWidth: 230
                            choices: page.eq ? page.eq.profileChoices : []
                            value: page.eq ? page.eq.profileValue : 0
                            onChose: (v) => page.eq.selectProfile(v)
                        }
                        SmallButton {
                            objectName: "eq-convolver-load"
                            label: I18n.t("eq-convolver-load")
                            icon: "icons/folder.svg"
                            onActivated: page.eq.loadImpulseFile()
                        }
                        SmallButton {
                            objectName: "eq-convolver-clear"
                            visible: page.eq !== null && page.eq.profileActive
                            label: I18n.t("eq-convolver-clear")
                            icon: "icons/minus.svg"
                            onActivated: page.eq.clearProfile()
                        }
                        SmallButton {
                            objectName: "eq-convolver-reset"
                            label: I18n.t("eq-convolver-reset")
                            icon: "icons/refresh-cw.svg"
                            onActivated: page.eq.resetMix()
                        }
                        Item { Layout.fillWidth: true }
                    }
                    RowLayout {
                        visible: page.eq !== null && page.eq.showMode
                        Layout.fillWidth: true
                        spacing: 6
                        Text {
                            textFormat: Text.PlainText
                            Layout.preferredWidth: page.spatialLabels
                            text: I18n.t("eq-convolver-mode-label")
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.8
                        }
                        Choice {
                            objectName: "eq-convolver-mode"
                            implicitWidth: 150
                            choices: [{ value: 0, label: I18n.t("eq-convolver-mode-virtual-stereo") },
                                      { value: 1, label: I18n.t("eq-convolver-mode-surround-71") }]
                            value: page.eq ? page.eq.spatialMode : 0
                            onChose: (v) => page.eq.setSpatialMode(v)
                        }
                    }
                    Text {
                        objectName: "eq-convolver-error"
                        textFormat: Text.PlainText
                        visible: text.length > 0
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: page.eq ? page.eq.loadError : ""
                        color: Theme.errorText
                        font.pixelSize: Theme.fontPx * 0.8
                    }
                    Repeater {
                        model: [
                            { id: "eq-convolver-wet-label", low: 0, high: 100, decimals: 0, unit: "%" },
                            { id: "eq-convolver-width-label", low: 0, high: 200, decimals: 0, unit: "%" },
                            { id: "eq-convolver-crossfeed-label", low: 0, high: 100, decimals: 0, unit: "%" },
                            { id: "eq-convolver-gain-label", low: -12, high: 12, decimals: 1, unit: " dB" }
                        ]
                        delegate: StripRow {
                            required property var modelData
                            required property int index
                            objectName: "eq-mix-" + index
                            labelWidth: page.spatialLabels
                            label: I18n.t(modelData.id)
                            low: modelData.low
                            high: modelData.high
                            decimals: modelData.decimals
                            unit: modelData.unit
                            value: page.eq ? page.eq.mix[index] : 0
                            onChose: (v) => page.eq.setMix(index, v)
                        }
                    }
                    RowLayout {
                        visible: page.eq !== null && page.eq.profileActive
                        Layout.fillWidth: true
                        Text {
                            textFormat: Text.PlainText
                            text: I18n.t("eq-convolver-speakers-title")
                            color: Theme.textBright
                            font.pixelSize: Theme.fontPx * 0.9
                            font.weight: Font.DemiBold
                        }
                        Item { Layout.fillWidth: true }
                        SmallButton {
                            objectName: "eq-speakers-reset"
                            label: I18n.t("eq-convolver-reset")
                            icon: "icons/refresh-cw.svg"
                            onActivated: page.eq.resetSpeakers()
                        }
                    }
                    Repeater {
                        model: ["eq-convolver-fl", "eq-convolver-fr", "eq-convolver-fc", "eq-convolver-sl",
                                "eq-convolver-sr", "eq-convolver-bl", "eq-convolver-br"]
                        delegate: StripRow {
                            required property string modelData
                            required property int index
                            objectName: "eq-speaker-" + index
                            visible: page.eq !== null && index < page.eq.speakerCount
                            labelWidth: page.spatialLabels
                            label: I18n.t(modelData)
                            low: -18
                            high: 6
                            decimals: 1
                            unit: " dB"
                            value: page.eq ? page.eq.speakerLevels[index] : 0
                            onChose: (v) => page.eq.setSpeaker(index, v)
                        }
                    }
                }
            }
        }
    }
}
