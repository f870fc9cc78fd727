import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// A numeric row of a signal's form: the title and description, and the
// strip with its value box. Dragging and a typed number both run the row's
// pool edit at once; the pool is saved a moment after the last one.
SettingRow {
    id: line
    property SignalsHost host
    property string signalId
    property int row: 0
    property var entry
    readonly property QtObject gesture: host ? host.gesture(signalId, row) : null

    objectName: "signal-value-" + row
    visible: entry !== undefined && gesture !== null
    label: entry !== undefined ? entry.title : ""
    description: entry !== undefined && entry.description !== undefined && entry.description !== null
                 ? entry.description : undefined

    Loader {
        active: line.visible
        sourceComponent: SliderRow {
            gesture: line.gesture
            edit: line.host.inlineEditor
            readout: line.entry.shown
            editText: line.entry.typing
            fraction: line.entry.strip
            step: 0.025
            entryLimit: 1
            toPosition: function (n) { return line.host.typedPosition(line.row, n) }
            onMoved: (position) => line.host.setValue(line.signalId, line.row, position)
        }
    }
}
