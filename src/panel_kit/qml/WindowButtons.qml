import QtQuick
import Zyv.Kit

// The three window buttons in a row: "icons" gives minimise, maximise,
// close; "traffic" gives close, minimise, maximise.
Row {
    id: row
    property string look: "icons"
    property var closeOperation: function () { Window.window.close() }
    property color tint: Theme.textMuted

    Repeater {
        model: row.look === "traffic" ? [] : WindowChrome.buttons("icons")
        delegate: WindowButton {
            required property var modelData
            kind: modelData.kind
            tint: row.tint
            closeOperation: row.closeOperation
        }
    }
    Repeater {
        model: row.look === "traffic" ? WindowChrome.buttons("traffic") : []
        delegate: TrafficLight {
            required property var modelData
            kind: modelData.kind
            closeOperation: row.closeOperation
        }
    }
}
