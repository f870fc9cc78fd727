import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// One slot route: the header (chevron, slot, signal; switch and delete)
// and, while open, its slot and signal pickers, the signal's meter and the
// Quiet and Loud sliders.
AccentRail {
    id: block
    property RouteEditor editor
    property int routeIndex: -1
    readonly property var view: editor ? (editor.revision, editor.rowView(routeIndex)) : ({found: false})
    readonly property string slotPicker: (editor ? editor.idPrefix : "") + "-slot-" + routeIndex
    readonly property string signalPicker: (editor ? editor.idPrefix : "") + "-signal-" + routeIndex

    objectName: "slot-route-" + routeIndex

    FillColumn {
        width: parent.width
        spacing: 8

        HeaderBar {
            objectName: "slot-route-header"
            // A tab stop: Enter or Space opens or closes the row as a press does.
            start: FocusControl {
                objectName: "slot-route-toggle"
                width: left.implicitWidth
                height: left.implicitHeight
                ringRadius: 4
                onActivated: block.editor.toggleRow(block.routeIndex)
                Row {
                    id: left
                    spacing: 4
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        path: block.view.open ? "icons/chevron-down.svg" : "icons/chevron-right.svg"
                        size: 12
                        color: Theme.textMuted
                    }
                    Text {
                        objectName: "slot-route-slot"
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: block.view.slotText !== undefined ? block.view.slotText : ""
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    Text {
                        objectName: "slot-route-signal"
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: block.view.signalText !== undefined ? block.view.signalText : ""
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
            }
            end: Row {
                spacing: 4
                Toggle {
                    objectName: "slot-route-enabled-" + block.routeIndex
                    anchors.verticalCenter: parent.verticalCenter
                    on: block.view.enabled === true
                    onActivated: block.editor.setEnabled(block.routeIndex, on)
                }
                IconButton {
                    objectName: "slot-route-delete-" + block.routeIndex
                    icon: "icons/trash-2.svg"
                    onActivated: block.editor.deleteRoute(block.routeIndex)
                }
            }
        }

        Loader {
            active: block.view.open === true
            visible: active
            height: item ? item.implicitHeight : 0
            sourceComponent: FillColumn {
                spacing: 8
                SettingRow {
                    label: I18n.t("route-slot")
                    description: I18n.t("route-slot.description")
                    PickerButton {
                        id: slotButton
                        objectName: block.slotPicker
                        caption: block.view.slotCaption
                        placeholder: block.view.slotPlaceholder === true
                        onPressed: block.openMenu(block.editor.slotMenu(block.routeIndex), slotButton,
                                                  block.slotPicker)
                    }
                }
                SettingRow {
                    visible: block.view.poolEmpty !== true
                    label: I18n.t("route-signal")
                    description: I18n.t("route-slot-signal-description")
                    PickerButton {
                        id: signalButton
                        objectName: block.signalPicker
                        caption: block.view.signalCaption
                        placeholder: block.view.signalPlaceholder === true
                        onPressed: block.openMenu(block.editor.signalMenu(block.routeIndex),
                                                  signalButton, block.signalPicker)
                    }
                }
                Text {
                    objectName: "slot-route-signal-gone"
                    textFormat: Text.PlainText
                    visible: block.view.gone === true
                    text: I18n.t("route-slot-signal-gone")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                    wrapMode: Text.Wrap
                }
                SettingRow {
                    visible: block.view.poolEmpty === true
                    label: I18n.t("route-signal")
                    description: I18n.t("route-slot-signal-description")
                }
                Text {
                    objectName: "slot-route-no-signals"
                    textFormat: Text.PlainText
                    visible: block.view.poolEmpty === true
                    text: I18n.t("route-no-signals-yet")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                    wrapMode: Text.Wrap
                }
                Item {
                    visible: block.view.poolEmpty === true
                    height: openSignals.height
                    SmallButton {
                        id: openSignals
                        label: I18n.t("route-open-signals")
                        icon: "icons/audio-waveform.svg"
                        onActivated: block.editor.openSignals()
                    }
                }
                SignalMeterBar {
                    visible: block.view.meter === true
                    host: block.editor ? block.editor.signalsHost : null
                    signalId: block.view.signalId !== undefined ? block.view.signalId : ""
                    gateShown: block.view.markerShown === true
                    gate: block.view.markerPosition !== undefined ? block.view.markerPosition : 0
                }
                RouteRangeRow {
                    objectName: "slot-route-quiet-" + block.routeIndex
                    label: I18n.t("route-quiet")
                    description: I18n.t("route-slot-quiet-description")
                    gesture: block.view.sliders ? block.editor.sliderGesture(block.routeIndex, 0) : null
                    edit: block.editor.signalsHost ? block.editor.signalsHost.inlineEditor : null
                    view: block.view.quiet
                    onChose: (value) => block.editor.setQuiet(block.routeIndex, value)
                }
                RouteRangeRow {
                    objectName: "slot-route-loud-" + block.routeIndex
                    label: I18n.t("route-loud")
                    description: I18n.t("route-slot-loud-description")
                    gesture: block.view.sliders ? block.editor.sliderGesture(block.routeIndex, 1) : null
                    edit: block.editor.signalsHost ? block.editor.signalsHost.inlineEditor : null
                    view: block.view.loud
                    onChose: (value) => block.editor.setLoud(block.routeIndex, value)
                }
            }
        }
    }

    function openMenu(model, button, id) {
        if (!model) return
        const at = button.mapToItem(block, 0, button.height + 2)
        menu.objectName = "dropdown-menu:" + id
        menu.model = model
        menu.x = at.x
        menu.y = at.y
        menu.open()
    }
    PopupMenu {
        id: menu
    }
}
