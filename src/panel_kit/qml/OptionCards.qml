import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// A few exclusive choices as cards: a radio dot, the title and a muted
// description; the selected card in the accent. A left press on an enabled
// card, or Enter or Space on the one Tab reached, reports its value through
// `chose` (also when already selected); a card whose value fails
// `isEnabled` shows at half opacity and takes neither.
ColumnLayout {
    id: cards
    property var options: []  // [{title, description, value}]
    property var selected
    property var isEnabled: null  // function (value) -> bool, or null for all
    signal chose(var value)

    spacing: 4

    LayoutRepeater {
        model: cards.options
        FocusControl {
            id: card
            readonly property bool isSelected: modelData.value === cards.selected
            readonly property bool enabledCard: !cards.isEnabled || cards.isEnabled(modelData.value)
            objectName: "option-card-" + index
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            implicitWidth: content.implicitWidth + 16
            implicitHeight: content.implicitHeight + 16
            opacity: enabledCard ? 1 : 0.5
            disabled: !enabledCard
            // The chosen card keeps its look under the pointer, cursor included.
            cursorShape: isSelected ? Qt.ArrowCursor : Qt.PointingHandCursor
            onActivated: cards.chose(modelData.value)

            Rectangle {
                objectName: "card-frame"
                anchors.fill: parent
                radius: 6
                border.width: 1
                border.color: card.isSelected ? Theme.accent : Theme.border
                color: card.isSelected ? Kit.withAlpha(Theme.accent, 32 / 255)
                       : (card.enabledCard && card.hovered ? Theme.bgControlHover
                                                           : Theme.bgControl)
            }

            ColumnLayout {
                id: content
                x: 8
                y: 8
                width: card.width - 16
                spacing: 2
                RowLayout {
                    spacing: 8
                    Rectangle {
                        objectName: "radio-dot"
                        Layout.preferredWidth: 10
                        Layout.preferredHeight: 10
                        radius: 5
                        border.width: 1
                        border.color: card.isSelected ? Theme.accent : Theme.textFaint
                        color: card.isSelected ? Theme.accent : "transparent"
                    }
                    Text {
                        objectName: "card-title"
                        textFormat: Text.PlainText
                        text: modelData.title
                        color: Theme.text
                        font.pixelSize: Theme.fontPx
                    }
                }
                Text {
                    objectName: "card-description"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    leftPadding: 18
                    text: modelData.description
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
