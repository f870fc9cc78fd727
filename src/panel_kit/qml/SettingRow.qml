import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The labelled line of an option: the label at the left, the control at the
// right end (its holder never grows or shrinks and is named after the
// label), the description below in small muted text; a control that would
// leave the label less than a short word's room goes under the label. Named
// by `messageId`, the texts come from the message and its attributes. Inside
// a settings section it shows only while it passes the section's search.
// Placed by bindings, not layouts: wrapped texts change their height with the
// width they get, which nested layouts did not always take back.
Item {
    id: row
    property string messageId
    property var keywords: []
    readonly property var texts: messageId.length > 0 ? Kit.rowTexts(messageId, keywords) : ({})
    property string label: texts.label !== undefined ? texts.label : ""
    property var description: texts.description
    property var section: null
    // The label's size: the app's text size unless the window sets its own.
    property real labelPx: Theme.fontPx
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
    Layout.fillWidth: true
    // The description's unwrapped width, measured apart from the wrapped
    // text: that one's implicit width follows the width the row gives it,
    // and a row filling its layout fed it back into itself.
    readonly property real descriptionWidth: {
        if (!descriptionText.visible) return 0
        void descriptionMetrics.font
        let widest = 0
        for (const part of String(row.description).split("\n"))
            widest = Math.max(widest, descriptionMetrics.advanceWidth(part))
        return Math.ceil(widest)
    }
    implicitWidth: Math.max(line.implicitWidth, descriptionWidth)
    implicitHeight: line.height + (descriptionText.visible ? 2 + descriptionText.height : 0)

    Item {
        id: line
        objectName: "label-line"
        width: parent.width
        height: implicitHeight
        // Judged on the widths alone, never on the label's wrapped size: the
        // label beside the control needs room for its widest word (a German
        // compound broke in the middle) and never less than a short word's.
        readonly property real widestWord: {
            // Read again when the font changes: the measure alone does not say so.
            void labelMetrics.font
            let widest = 0
            for (const word of row.label.split(/\s+/))
                widest = Math.max(widest, labelMetrics.advanceWidth(word))
            return Math.ceil(widest)
        }
        readonly property bool stacked: width > 0 && width - 12 - holder.width < Math.max(64, widestWord)
        implicitWidth: labelText.implicitWidth + 12 + holder.width
        implicitHeight: stacked ? labelText.implicitHeight + 4 + holder.height
                                : Math.max(labelText.implicitHeight, holder.height)
        FontMetrics {
            id: labelMetrics
            font: labelText.font
        }
        Text {
            id: labelText
            objectName: "label"
            textFormat: Text.PlainText
            width: line.stacked ? line.width : line.width - 12 - holder.width
            y: line.stacked ? 0 : Math.round((line.height - height) / 2)
            text: row.label
            color: Theme.text
            font.pixelSize: row.labelPx
            wrapMode: Text.Wrap
        }
        Item {
            id: holder
            objectName: row.label
            x: line.width - width
            y: line.stacked ? line.height - height : Math.round((line.height - height) / 2)
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    FontMetrics {
        id: descriptionMetrics
        font: descriptionText.font
    }
    Text {
        id: descriptionText
        objectName: "description"
        textFormat: Text.PlainText
        visible: row.description !== undefined && row.description !== null
        y: line.height + 2
        width: parent.width
        text: visible ? row.description : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }
}
