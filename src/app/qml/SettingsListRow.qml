import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A row of a list the page manages: indented by depth, an optional
// chevron and icon, the label with its byline, a badge, the kind, role
// chips and buttons (icon buttons when they have no label; "hover" ones
// only while the pointer is over the row, or the keys are in it, so a
// button Tab reaches is never an unseen one). The buttons and the switch
// share the line with the label while it still holds the whole name beside
// them; when it cannot, they take a line of their own under the name, and
// wrap onto further lines where one line under it is still too narrow.
Item {
    id: listRow
    // The settings window's item this element draws: its roles and extras.
    required property var host
    objectName: "list-row"
    // The byline and the kind in the text colour at three quarters (a
    // plugin's version and standing) rather than faint.
    readonly property bool secondary: host.extra.secondary === true
    readonly property real lineWidth: width - listLine.x
    readonly property real tailRoom: tail.oneRowWidth > 0 ? tail.oneRowWidth + listLine.spacing : 0
    // The head as wide as it is with the name whole (the byline may elide).
    readonly property real headNeed: listLine.implicitWidth - labelColumn.implicitWidth
                                     + nameText.implicitWidth
    readonly property bool oneLine: tailRoom === 0 || headNeed + tailRoom <= lineWidth + 0.5
    implicitHeight: (oneLine ? Math.max(listLine.implicitHeight, tail.implicitHeight)
                             : listLine.implicitHeight + 4 + tail.implicitHeight) + 8
    HoverHandler { id: rowHover }
    readonly property bool keysInside: {
        for (let up = Window.activeFocusItem; up; up = up.parent) {
            if (up === listRow)
                return true
        }
        return false
    }
    RowLayout {
        id: listLine
        x: (host.extra.indent !== undefined ? host.extra.indent : 0) * 14
        y: listRow.oneLine ? (parent.height - height) / 2 : 4
        width: listRow.lineWidth - (listRow.oneLine ? listRow.tailRoom : 0)
        spacing: 8
        IconButton {
            objectName: host.extra.chevronId !== undefined ? host.extra.chevronId : "chevron"
            visible: host.extra.chevron !== undefined
            icon: visible ? host.extra.chevron : ""
            onActivated: host.settings.press(host.itemKey, "chevron")
        }
        Item {
            visible: host.extra.gap !== undefined
            implicitWidth: visible ? host.extra.gap : 0
        }
        Icon {
            visible: host.extra.icon !== undefined
            path: visible ? host.extra.icon : ""
            size: Theme.fontPx * 0.875
            color: Theme.textFaint
        }
        ColumnLayout {
            id: labelColumn
            Layout.fillWidth: true
            spacing: 0
            Text {
                id: nameText
                objectName: "list-row-name"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: host.label
                elide: Text.ElideRight
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.875
            }
            Text {
                objectName: "byline"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                elide: Text.ElideRight
                visible: host.extra.byline !== undefined
                text: visible ? host.extra.byline : ""
                color: listRow.secondary ? Theme.text : Theme.textFaint
                opacity: listRow.secondary ? 0.75 : 1
                font.pixelSize: host.small
            }
        }
        Rectangle {
            objectName: "badge"
            visible: host.extra.badge !== undefined
            implicitWidth: badgeText.implicitWidth + 16
            implicitHeight: badgeText.implicitHeight + 4
            radius: 2
            color: Theme.bgControl
            Text {
                id: badgeText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: parent.visible ? host.extra.badge : ""
                color: Theme.textFaint
                font.pixelSize: host.small
            }
        }
        Text {
            objectName: "kind"
            textFormat: Text.PlainText
            visible: host.extra.kind !== undefined
            text: visible ? host.extra.kind : ""
            color: listRow.secondary ? Theme.text : Theme.textFaint
            opacity: listRow.secondary ? 0.75 : 1
            font.pixelSize: host.small
        }
        LayoutRepeater {
            model: host.extra.chips !== undefined ? host.extra.chips : []
            FocusControl {
                id: roleChip
                required property var modelData
                objectName: "chip:" + modelData.id
                implicitWidth: chipText.implicitWidth + 16
                implicitHeight: chipText.implicitHeight + 4
                ringRadius: 2
                onActivated: host.settings.press(host.itemKey, modelData.id)
                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: roleChip.modelData.active ? Theme.accent
                         : roleChip.hovered ? Theme.bgControlHover : Theme.bgControl
                }
                Text {
                    id: chipText
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: modelData.label
                    color: modelData.active ? Theme.textOnAccent : Theme.textFaint
                    font.pixelSize: host.small
                }
            }
        }
    }
    Flow {
        id: tail
        objectName: "list-row-tail"
        // Measured from the pieces, not from the flow, so that wrapping
        // cannot feed back into the choice of one line or two.
        readonly property var measure: {
            let w = 0, h = 0, n = 0
            for (let i = 0; i < children.length; ++i) {
                const piece = children[i]
                const pw = piece.contentWidth !== undefined ? piece.contentWidth : piece.implicitWidth
                const ph = piece.contentHeight !== undefined ? piece.contentHeight : piece.implicitHeight
                if (!piece.visible || pw <= 0)
                    continue
                w += pw
                h = Math.max(h, ph)
                ++n
            }
            return { width: n > 0 ? w + (n - 1) * spacing : 0, height: h }
        }
        readonly property real oneRowWidth: measure.width
        readonly property real rowHeight: measure.height
        x: listRow.oneLine ? listLine.x + listRow.lineWidth - oneRowWidth
                           : listLine.x + labelColumn.x
        y: listRow.oneLine ? (parent.height - height) / 2 : listLine.y + listLine.height + 4
        // A hair over the pieces' sum, so rounding never wraps the one line.
        width: listRow.oneLine ? oneRowWidth + 1 : Math.max(0, listRow.width - x)
        spacing: 8
        LayoutRepeater {
            model: host.extra.buttons !== undefined ? host.extra.buttons : []
            Item {
                id: slot
                required property var modelData
                readonly property real contentWidth: loaded.item ? loaded.item.implicitWidth : 0
                readonly property real contentHeight: loaded.item ? loaded.item.implicitHeight : 0
                implicitWidth: contentWidth
                // Every piece as tall as the line, its content centred, as
                // the row layout before it centred them.
                implicitHeight: tail.rowHeight
                opacity: modelData.hover === true && !rowHover.hovered && !listRow.keysInside ? 0 : 1
                Loader {
                    id: loaded
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: slot.modelData.label === "" ? iconOnly : labelled
                }
                Component {
                    id: iconOnly
                    IconButton {
                        objectName: slot.modelData.id
                        icon: slot.modelData.icon
                        disabled: !slot.modelData.enabled
                        onActivated: host.settings.press(host.itemKey, slot.modelData.id)
                        Rectangle {
                            // An icon button that is on.
                            visible: slot.modelData.active === true
                            anchors.fill: parent
                            z: -1
                            radius: 6
                            color: Theme.bgControlActive
                        }
                        Tooltip {
                            text: slot.modelData.tip !== undefined ? slot.modelData.tip : ""
                            tipId: ""
                        }
                    }
                }
                Component {
                    id: labelled
                    SmallButton {
                        objectName: slot.modelData.id
                        label: slot.modelData.label
                        icon: slot.modelData.icon
                        disabled: !slot.modelData.enabled
                        onActivated: host.settings.press(host.itemKey, slot.modelData.id)
                    }
                }
            }
        }
        Item {
            visible: host.extra.toggle !== undefined
            readonly property real contentWidth: rowSwitch.implicitWidth
            readonly property real contentHeight: rowSwitch.implicitHeight
            implicitWidth: contentWidth
            implicitHeight: tail.rowHeight
            Toggle {
                id: rowSwitch
                objectName: host.extra.toggleId !== undefined ? host.extra.toggleId : "toggle"
                anchors.verticalCenter: parent.verticalCenter
                on: host.extra.toggle === true
                onActivated: host.settings.press(host.itemKey, "switch")
            }
        }
    }
}
