import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// A row of a small dialog: the label, 8 px of gap, the control filling the
// rest. The labels of the rows standing together share one column, as wide as
// the widest of them is drawn and never narrower than 84 px, so that a long
// word in another language reads whole and the controls still line up.
RowLayout {
    id: row
    property string label
    default property alias control: holder.data
    // The width this row's label is drawn at; its siblings read it.
    readonly property real labelNeed: Math.ceil(labelText.implicitWidth)
    readonly property real labelColumn: {
        let widest = 84
        const rows = row.parent ? row.parent.children : []
        for (let i = 0; i < rows.length; ++i)
            if (rows[i].labelNeed !== undefined && rows[i].visible)
                widest = Math.max(widest, rows[i].labelNeed)
        return Math.max(widest, labelNeed)
    }
    Layout.fillWidth: true
    spacing: 8
    Text {
        id: labelText
        objectName: "labelled-row-label"
        textFormat: Text.PlainText
        Layout.preferredWidth: row.labelColumn
        Layout.alignment: Qt.AlignVCenter
        text: row.label
        color: Theme.textDim
        font.pixelSize: Theme.fontPx
    }
    Item {
        id: holder
        Layout.fillWidth: true
        Layout.preferredHeight: childrenRect.height
    }
}
