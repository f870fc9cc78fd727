import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// The field of a %placeholder% pattern: the text input, an info button
// whose tip lists the placeholders and help lines, the placeholders and
// help lines again under the input, in sight while typing, and an optional
// note below (a preview, a match count, an error) in its tone's colour.
ColumnLayout {
    id: field
    property string fieldId
    property alias input: input
    property alias text: input.text
    // What the field shows while it is empty: the pattern that applies then.
    property alias placeholder: input.placeholderText
    property var placeholders: []
    property var help: []
    property var note  // {tone: 0 plain, 1 muted, 2 warn; text}, or undefined
    readonly property string tipTitle: placeholders.join(" ")
    readonly property real tipMaxWidth: 320

    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 4
        TextField {
            selectionColor: Theme.accent
            selectedTextColor: Theme.textOnAccent
            id: input
            objectName: "pattern-input"
            Layout.fillWidth: true
            // The text size of every other field, not the style's own.
            font.pixelSize: Theme.fontPx
        }
        Item {
            id: info
            objectName: field.fieldId
            implicitWidth: 26
            implicitHeight: 26
            Icon {
                anchors.centerIn: parent
                path: "icons/info.svg"
                size: 14
                color: Theme.textFaint
            }
            HoverHandler { id: hover }
            ToolTip {
                id: tip
                objectName: "placeholder-tip"
                parent: info
                visible: hover.hovered
                delay: 500
                padding: 8
                // Below the button, ending where it ends: the button sits at
                // the field's right end.
                x: info.width - implicitWidth
                y: info.height + 2
                // As wide as its longest line up to a card's width; longer
                // lines wrap, so the tip never reaches the window's edge.
                contentItem: Item {
                    implicitWidth: Math.min(field.tipMaxWidth,
                                            Math.max(tipHeader.implicitWidth, tipTitleText.implicitWidth,
                                                     tipHelpWidth.implicitWidth))
                    implicitHeight: tipColumn.implicitHeight
                    Column {
                        id: tipColumn
                        width: parent.width
                        spacing: 4
                        Text {
                            id: tipHeader
                            objectName: "placeholder-tip-header"
                            textFormat: Text.PlainText
                            width: parent.width
                            text: I18n.t("tags-guess-placeholders")
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                            wrapMode: Text.Wrap
                        }
                        Text {
                            id: tipTitleText
                            objectName: "placeholder-tip-title"
                            textFormat: Text.PlainText
                            width: parent.width
                            text: field.tipTitle
                            color: Theme.text
                            font.pixelSize: Theme.fontPx * 0.75
                            wrapMode: Text.Wrap
                        }
                        Repeater {
                            model: field.help
                            Text {
                                objectName: "placeholder-tip-line"
                                textFormat: Text.PlainText
                                width: tipColumn.width
                                text: modelData
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontPx * 0.75
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                    // Measures the widest help line.
                    Text {
                        id: tipHelpWidth
                        textFormat: Text.PlainText
                        visible: false
                        text: field.help.join("\n")
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                }
                // The menus' own background, without translucency: what lies
                // under the tip does not show through.
                background: Rectangle {
                    objectName: "placeholder-tip-background"
                    color: Theme.bgMenuRaw
                    border.color: Theme.border
                    border.width: 1
                    radius: 6
                }
            }
        }
    }

    Text {
        objectName: "pattern-tokens"
        textFormat: Text.PlainText
        visible: field.placeholders.length > 0
        Layout.fillWidth: true
        text: field.tipTitle
        color: Theme.textFaint
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }
    Repeater {
        model: field.help
        Text {
            objectName: "pattern-help"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: modelData
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx * 0.75
            wrapMode: Text.Wrap
        }
    }

    Text {
        objectName: "pattern-note"
        textFormat: Text.PlainText
        visible: field.note !== undefined && field.note !== null
        Layout.fillWidth: true
        text: visible ? field.note.text : ""
        color: !visible ? Theme.textBright
               : field.note.tone === 2 ? Theme.warningText
               : field.note.tone === 1 ? Theme.textMuted : Theme.textBright
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }
}
