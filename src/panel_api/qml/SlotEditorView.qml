import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// All sixteen slots of a shader: the label and the WGSL that reads each,
// then a live read-out where a route feeds it or a slider for its hand-set
// value. The values are computed again whenever the window draws a frame.
FillColumn {
    id: block
    property SlotEditor editor

    objectName: "slot-editor"
    spacing: 12

    Connections {
        target: block.Window.window
        function onAfterAnimating() {
            if (block.editor && block.visible) block.editor.refresh()
        }
    }

    Repeater {
        model: 16
        delegate: SettingRow {
            id: slotRow
            required property int index
            readonly property var view: block.editor ? (block.editor.revision, block.editor.slotView(index))
                                                     : ({})
            objectName: "slot-row-" + index
            label: view.title !== undefined ? view.title : ""
            description: view.expression !== undefined ? view.expression : ""
            Loader {
                sourceComponent: slotRow.view.slider === true ? slider : readout
            }
            Component {
                id: readout
                SlotReadout {
                    objectName: "slot-readout-" + slotRow.index
                    text: slotRow.view.readout !== undefined ? slotRow.view.readout : ""
                    fill: slotRow.view.fill !== undefined ? slotRow.view.fill : 0
                }
            }
            Component {
                id: slider
                SliderRow {
                    gesture: block.editor.sliderGesture(slotRow.index)
                    edit: block.editor.signalsHost ? block.editor.signalsHost.inlineEditor : null
                    readout: slotRow.view.readout
                    editText: slotRow.view.typing
                    fraction: slotRow.view.fraction
                    step: 0.025
                    entryLimit: 1
                    toPosition: function (n) { return n / 100 }
                    onMoved: (position) => block.editor.setManual(slotRow.index, position)
                }
            }
        }
    }
}
