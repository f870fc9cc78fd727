import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// An option whose body sits under its label (a list, an editor, chips): the
// label line with an optional trailing element at the right end, the
// description, then the body 4 px below.
ColumnLayout {
    id: block
    property string label
    property var description
    property alias trailing: trailingHolder.data
    default property alias body: bodyHolder.data
    readonly property int rowCount: 1

    spacing: 2
    Layout.fillWidth: true

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: block.label
            color: Theme.text
            font.pixelSize: Theme.fontPx
            wrapMode: Text.Wrap
        }
        Item {
            id: trailingHolder
            visible: children.length > 0
            Layout.preferredWidth: childrenRect.width
            Layout.minimumWidth: childrenRect.width
            Layout.maximumWidth: childrenRect.width
            Layout.preferredHeight: childrenRect.height
        }
    }

    Text {
        objectName: "description"
        textFormat: Text.PlainText
        visible: block.description !== undefined && block.description !== null
        Layout.fillWidth: true
        text: visible ? block.description : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }

    Item {
        id: bodyHolder
        objectName: "body"
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.preferredHeight: childrenRect.height
    }
}
