import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The inside of an open route block: the pool's signals as chips with one
// for a new signal; the followed signal's meter and its shared form, or a
// note when it is gone; then the route's own range, Quiet and Loud.
FillColumn {
    id: body
    property ParameterRouteEditor editor
    property int index: -1
    readonly property var view: editor ? (editor.revision, editor.bodyView(index)) : ({found: false})
    readonly property bool gone: view.gone === true

    objectName: "route-body"
    visible: view.found === true
    spacing: 8

    SettingRow {
        label: I18n.t("route-signal")
        description: I18n.t("route-signal.description")
        Flow {
            objectName: "route-signal-chips"
            width: 300
            spacing: 4
            Repeater {
                model: body.view.chips !== undefined ? body.view.chips : []
                delegate: RouteChip {
                    required property var modelData
                    objectName: "route-chip-" + modelData.id
                    text: modelData.label
                    selected: modelData.selected === true && !body.gone
                    onClicked: body.editor.setRouteSignal(body.index, modelData.id)
                }
            }
            RouteChip {
                objectName: "route-chip-new"
                text: I18n.t("route-new-signal")
                onClicked: body.editor.setRouteNewSignal(body.index)
            }
        }
    }
    Text {
        objectName: "route-signal-gone"
        textFormat: Text.PlainText
        visible: body.gone
        text: I18n.t("route-signal-gone")
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }
    SignalMeterBar {
        visible: !body.gone
        host: body.editor ? body.editor.signalsHost : null
        signalId: body.view.signalId !== undefined ? body.view.signalId : ""
        gateShown: body.view.markerShown === true
        gate: body.view.markerPosition !== undefined ? body.view.markerPosition : 0
    }
    Text {
        textFormat: Text.PlainText
        visible: !body.gone
        text: I18n.t("route-shared-note")
        color: Theme.textFaint
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }
    Loader {
        active: !body.gone && body.view.form === true
        visible: active
        height: item ? item.implicitHeight : 0
        sourceComponent: SignalEditor {
            host: body.editor.signalsHost
            signalId: body.view.signalId
        }
    }
    Text {
        textFormat: Text.PlainText
        text: I18n.t("route-range-note")
        color: Theme.textFaint
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }
    RouteRangeRow {
        objectName: "route-quiet"
        label: I18n.t("route-quiet")
        description: I18n.t("route-quiet.description")
        gesture: body.editor ? body.editor.sliderGesture(body.index, 0) : null
        edit: body.editor ? body.editor.signalsHost.inlineEditor : null
        view: body.view.quiet
        onChose: (value) => body.editor.setRouteQuiet(body.index, value)
    }
    RouteRangeRow {
        objectName: "route-loud"
        label: I18n.t("route-loud")
        description: I18n.t("route-loud.description")
        gesture: body.editor ? body.editor.sliderGesture(body.index, 1) : null
        edit: body.editor ? body.editor.signalsHost.inlineEditor : null
        view: body.view.loud
        onChose: (value) => body.editor.setRouteLoud(body.index, value)
    }
}
