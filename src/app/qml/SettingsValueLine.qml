import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The label, the value, the buttons. A value too long for the row (a
// socket path) goes on its own line under the label, cut in the middle,
// so it never runs into the buttons nor pushes them off the row. Buttons
// that leave the label no room to stand whole beside them (a German one at
// the window's narrowest) take a line of their own under it.
ColumnLayout {
    // The settings window's item this element draws: its roles and extras.
    required property var host
    id: valueColumn
    spacing: 2
    readonly property bool hasValue: host.extra.value !== undefined
    // Beside the label while both fit with the buttons; the buttons'
    // width without the value, whichever of the two lines it is on.
    readonly property real buttonsWidth: {
        let sum = 0
        for (let i = 0; i < valueButtons.count; ++i) {
            const b = valueButtons.itemAt(i)
            if (b) sum += b.width + 6
        }
        return sum + (afterText.visible ? afterText.implicitWidth + 6 : 0)
    }
    readonly property bool buttonsBelow: buttonsWidth > 0 && width > 0
        && labelText.implicitWidth + 6 + buttonsWidth > width + 0.5
    readonly property bool valueBelow: hasValue && width > 0
        && (buttonsBelow ? 0 : labelText.implicitWidth + 6) + valueMetrics.advanceWidth(host.extra.value)
           + buttonsWidth > width
    FontMetrics {
        id: valueMetrics
        font.pixelSize: host.small
    }
    // Placed by bindings: the value shows or hides with the width,
    // which a row layout of this Qt did not always follow.
    Item {
        Layout.fillWidth: true
        implicitHeight: valueColumn.buttonsBelow ? labelText.implicitHeight + 4 + tail.height
                                                 : Math.max(labelText.implicitHeight, tail.height)
        Text {
            id: labelText
            objectName: "value-label"
            textFormat: Text.PlainText
            y: valueColumn.buttonsBelow ? 0 : (parent.height - height) / 2
            width: valueColumn.buttonsBelow ? parent.width
                 : Math.max(parent.width - tail.width - 6, Math.min(implicitWidth, 80))
            text: host.label
            elide: Text.ElideRight
            color: host.extra.dimmed ? Theme.textMuted : Theme.text
            font.pixelSize: Theme.fontPx * 0.875
        }
        Row {
            id: tail
            anchors.right: parent.right
            y: valueColumn.buttonsBelow ? labelText.implicitHeight + 4 : (parent.height - height) / 2
            spacing: 6
            // Its whole text when the line has room (a figure that
            // grew after the line was laid out too).
            Text {
                objectName: "value"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                visible: valueColumn.hasValue && !valueColumn.valueBelow
                text: valueColumn.hasValue ? host.extra.value : ""
                color: Theme.textMuted
                font.pixelSize: host.small
            }
            Repeater {
                id: valueButtons
                model: host.extra.buttons !== undefined ? host.extra.buttons : []
                SmallButton {
                    required property var modelData
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: modelData.id
                    label: modelData.icon === "icons/external-link.svg" ? "" : modelData.label
                    icon: modelData.icon
                    disabled: !modelData.enabled
                    onActivated: host.settings.press(host.itemKey, modelData.id)
                }
            }
            Text {
                id: afterText
                objectName: "value-after"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                visible: host.extra.after !== undefined
                text: visible ? host.extra.after : ""
                color: Theme.textMuted
                font.pixelSize: host.small
            }
        }
    }
    Text {
        objectName: "value-below"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        visible: valueColumn.valueBelow
        text: visible ? host.extra.value : ""
        elide: Text.ElideMiddle
        color: Theme.textMuted
        font.pixelSize: host.small
    }
    Text {
        objectName: "value-text"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        visible: text.length > 0
        text: host.description !== undefined ? host.description : ""
        wrapMode: Text.Wrap
        color: host.extra.dimmed ? Theme.textFaint : Theme.textMuted
        font.pixelSize: host.small
    }
}
