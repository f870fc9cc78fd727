import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// A leading element, a short label that takes the room left and is cut
// with "…", and an optional trailing element, 4 px apart. The label is
// small, in the text colour when emphasised, else in text_muted.
RowLayout {
    id: line
    property alias leading: leadingHolder.data
    property string label
    property bool emphasised: false
    property alias trailing: trailingHolder.data

    spacing: 4
    Layout.fillWidth: true
    Layout.minimumWidth: 0

    Item {
        id: leadingHolder
        objectName: "line-leading"
        Layout.preferredWidth: childrenRect.width
        Layout.minimumWidth: childrenRect.width
        Layout.preferredHeight: childrenRect.height
    }
    Text {
        objectName: "line-label"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.minimumWidth: 0
        text: line.label
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        color: line.emphasised ? Theme.text : Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
    }
    Item {
        id: trailingHolder
        objectName: "line-trailing"
        visible: children.length > 0
        Layout.preferredWidth: childrenRect.width
        Layout.minimumWidth: childrenRect.width
        Layout.preferredHeight: childrenRect.height
    }
}
