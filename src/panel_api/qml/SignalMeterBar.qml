import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// A pool signal's live meter as the editors show it: full width, 6 px high,
// in the accent, the gate as its marker.
SignalMeter {
    property bool gateShown: false
    property real gate: 0
    objectName: "signal-meter-" + signalId
    height: 6
    fillColor: Theme.accent
    trackColor: Theme.bgControl
    markerColor: Theme.textFaint
    markerShown: gateShown
    markerPosition: gate
}
