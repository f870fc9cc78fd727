import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The labelled line of an option: the label at the left, the control at the
// right end (its holder never grows or shrinks and is named after the
// label), the description below in small muted text. Named by `messageId`,
// the texts come from the message and its attributes. Inside a settings
// section it shows only while it passes the section's search.
ColumnLayout {
    id: row
    property string messageId
    property var keywords: []
    readonly property var texts: messageId.length > 0 ? Kit.rowTexts(messageId, keywords) : ({})
    property string label: texts.label !== undefined ? texts.label : ""
    property var description: texts.description
    property var section: null
    default property alias control: holder.data

    readonly property var searchTexts: {
        const out = [label]
        if (description !== undefined && description !== null) out.push(description)
        const words = texts.keywords !== undefined ? texts.keywords : keywords
        for (let i = 0; i < words.length; ++i) out.push(words[i])
        return out
    }
    readonly property bool admitted: !section || section.admits(searchTexts)
    readonly property int rowCount: admitted ? 1 : 0

    visible: admitted
    spacing: 2
    Layout.fillWidth: true

    RowLayout {
        objectName: "label-line"
        Layout.fillWidth: true
        spacing: 12
        Text {
            objectName: "label"
            Layout.fillWidth: true
            text: row.label
            color: Theme.text
            font.pixelSize: Theme.fontPx
            wrapMode: Text.Wrap
        }
        Item {
            id: holder
            objectName: row.label
            Layout.preferredWidth: childrenRect.width
            Layout.minimumWidth: childrenRect.width
            Layout.maximumWidth: childrenRect.width
            Layout.preferredHeight: childrenRect.height
        }
    }

    Text {
        objectName: "description"
        visible: row.description !== undefined && row.description !== null
        Layout.fillWidth: true
        text: visible ? row.description : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }
}
