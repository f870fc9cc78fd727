import QtQuick
import Zyv.Kit

// The column check boxes of a track list's settings page, in catalogue
// order. `catalogue` holds {id, label}; `columns` the ids shown. Each is a
// tab stop: a click, Space or Enter asks the panel's column setter
// (`toggled(id, on)`) to store the change.
Column {
    id: list
    property var catalogue: []
    property var columns: []
    signal toggled(string id, bool on)

    objectName: "column-toggles"
    spacing: 4
    // By count, so a page built again after a press (a new catalogue
    // array of the same columns) keeps its boxes, and the one the keys are
    // on keeps them.
    Repeater {
        model: list.catalogue.length
        delegate: FocusControl {
            id: row
            required property int index
            readonly property var modelData: list.catalogue[index] || ({})
            readonly property bool on: list.columns.indexOf(modelData.id) >= 0
            objectName: "column-toggle-" + modelData.id
            width: line.implicitWidth
            height: line.implicitHeight + 2
            onActivated: list.toggled(row.modelData.id, !row.on)
            Row {
                id: line
                y: 1
                spacing: 8
                CheckBoxMark {
                    anchors.verticalCenter: parent.verticalCenter
                    ticked: row.on
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label
                    color: row.on ? Theme.text : Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.8125
                }
            }
        }
    }
}
