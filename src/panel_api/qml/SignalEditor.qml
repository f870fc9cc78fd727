import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The form of one pool signal, built from a fresh copy of the pool at each
// drawing: the source picker; for a total the signal it adds up, its note,
// rate, track reset and flush; for the other kinds the band bounds (band,
// onset, trigger), response and threshold.
FillColumn {
    id: form
    property SignalsHost host
    property string signalId
    readonly property var view: host ? (host.revision, host.editorView(signalId)) : ({found: false})
    readonly property bool aggregate: view.aggregate === true

    function entry(row) {
        const values = view.values !== undefined ? view.values : []
        for (let i = 0; i < values.length; ++i)
            if (values[i].row === row) return values[i]
        return undefined
    }

    objectName: "signal-editor-" + signalId
    visible: view.found === true
    spacing: 8

    SettingRow {
        label: I18n.t("signal-source")
        description: I18n.t("signal-source.description")
        SegmentedPicker {
            objectName: "signal-source-picker"
            // Read again when the language changes (the labels are looked up
            // in C++), but not at each edit: new segments would drop the focus.
            options: form.host ? (I18n.locale, form.host.kindOptions()) : []
            current: form.view.kind
            onChose: (value) => form.host.pickKind(form.signalId, value)
        }
    }

    SettingRow {
        visible: form.aggregate
        label: I18n.t("signal-adds-up")
        description: I18n.t("signal-adds-up.description")
        PickerButton {
            id: addsUp
            objectName: "aggregate-of-" + form.signalId
            caption: form.view.addsUpLabel !== undefined ? form.view.addsUpLabel : ""
            placeholder: form.view.note !== undefined && form.view.note.length > 0
            disabled: form.view.addsUpEnabled !== true
            onPressed: {
                const model = form.host.aggregateMenu(form.signalId)
                if (!model) return
                const at = addsUp.mapToItem(form, 0, addsUp.height + 2)
                addsUpMenu.model = model
                addsUpMenu.x = at.x
                addsUpMenu.y = at.y
                addsUpMenu.open()
            }
        }
    }
    Text {
        objectName: "signal-aggregate-note"
        textFormat: Text.PlainText
        visible: form.aggregate && form.view.note !== undefined && form.view.note.length > 0
        text: visible ? form.view.note : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }
    SignalValueLine {
        host: form.host
        signalId: form.signalId
        row: 4
        entry: form.entry(4)
    }
    SettingRow {
        visible: form.aggregate
        label: I18n.t("signal-reset-on-track")
        description: I18n.t("signal-reset-on-track.description")
        Toggle {
            objectName: "signal-reset-on-track-toggle"
            on: form.view.resetOnTrack === true
            onActivated: form.host.toggleResetOnTrack(form.signalId, on)
        }
    }
    SettingRow {
        visible: form.aggregate
        label: I18n.t("signal-flush")
        description: I18n.t("signal-flush.description")
        SmallButton {
            label: I18n.t("signal-flush")
            icon: "icons/refresh-cw.svg"
            onActivated: form.host.flush(form.signalId)
        }
    }

    Repeater {
        // The bounds, response and threshold rows, in this order.
        model: [0, 1, 2, 3]
        delegate: SignalValueLine {
            required property int modelData
            host: form.host
            signalId: form.signalId
            row: modelData
            entry: form.entry(modelData)
        }
    }

    PopupMenu {
        id: addsUpMenu
        objectName: "dropdown-menu:aggregate-of-" + form.signalId
    }
}
