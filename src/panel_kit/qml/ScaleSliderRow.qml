import QtQuick
import Zyv.Kit

// A slider row for a setting described by its scale: position, readout,
// edit text, step and parser from `scale`; dragged and typed values alike
// come back rounded by the scale through `chose`.
SliderRow {
    id: row
    property SliderScale scale
    property real value: 0
    signal chose(real value)

    fraction: scale ? scale.fraction(value) : 0
    readout: scale ? scale.readout(value) : ""
    readoutSamples: scale ? scale.readouts : []
    editText: scale ? scale.editText(value) : ""
    step: scale ? scale.step : 0.01
    parser: scale ? scale.parser : "decimal"
    entryLimit: scale ? scale.entryLimit : 1
    toPosition: function (n) { return row.scale.toPosition(n) }
    onMoved: (position) => row.chose(row.scale.valueAt(position))
}
