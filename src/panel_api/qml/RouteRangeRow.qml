import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// Quiet or Loud of a route: a slider over 0 … 400 % with its value box;
// a typed whole percentage sets the value directly.
SettingRow {
    id: range
    property QtObject gesture
    property QtObject edit
    property var view
    signal chose(real value)

    visible: gesture !== null && view !== undefined
    Loader {
        active: range.visible
        sourceComponent: SliderRow {
            gesture: range.gesture
            edit: range.edit
            readout: range.view.readout
            editText: range.view.typing
            fraction: range.view.fraction
            step: 0.025 / 4
            entryLimit: 1
            toPosition: function (n) { return n / 400 }
            onMoved: (position) => range.chose(position * 4)
        }
    }
}
