import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// A row of a small dialog: the label in a column 84 px wide, 8 px of gap,
// the control filling the rest.
RowLayout {
    property string label
    default property alias control: holder.data
    Layout.fillWidth: true
    spacing: 8
    Text {
        Layout.preferredWidth: 84
        Layout.alignment: Qt.AlignVCenter
        text: parent.label
        color: Theme.textDim
        font.pixelSize: Theme.fontPx
    }
    Item {
        id: holder
        Layout.fillWidth: true
        Layout.preferredHeight: childrenRect.height
    }
}
