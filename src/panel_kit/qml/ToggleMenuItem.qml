import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// A popup menu entry that switches a boolean of its owner: a check mark
// while `owner[flag]` is on; choosing it flips the boolean. With an icon the
// check sits at the right end; without, it stands before the label (an empty
// square of the same size while off, so the label keeps its place). Once the
// owner is gone, choosing it does nothing.
MenuItem {
    id: item
    property string label
    property string iconPath
    property QtObject owner: null
    property string flag
    readonly property bool isOn: owner !== null && flag.length > 0 && owner[flag] === true

    text: label
    indicator: null
    onTriggered: if (item.owner) item.owner[item.flag] = !item.owner[item.flag]

    contentItem: Item {
        implicitWidth: item.iconPath.length > 0 ? withIcon.implicitWidth : withoutIcon.implicitWidth
        implicitHeight: Math.max(withIcon.implicitHeight, withoutIcon.implicitHeight)

        RowLayout {
            id: withIcon
            visible: item.iconPath.length > 0
            anchors.fill: parent
            spacing: Theme.fontPx * 0.75
            Icon {
                path: item.iconPath
                size: Theme.fontPx
                color: Theme.text
            }
            Text {
                objectName: "menu-item-label"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: item.label
                color: Theme.text
                font.pixelSize: Theme.fontPx
            }
            Icon {
                objectName: "menu-item-check"
                visible: item.isOn
                path: "icons/check.svg"
                size: Theme.fontPx
                color: Theme.text
            }
        }

        Row {
            id: withoutIcon
            visible: item.iconPath.length === 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.fontPx * 0.25
            Item {
                objectName: "menu-item-mark"
                width: Theme.fontPx
                height: Theme.fontPx
                anchors.verticalCenter: parent.verticalCenter
                Icon {
                    objectName: "menu-item-check"
                    visible: item.isOn
                    path: "icons/check.svg"
                    size: Theme.fontPx
                    color: Theme.text
                }
            }
            Text {
                objectName: "menu-item-label"
                textFormat: Text.PlainText
                text: item.label
                color: Theme.text
                font.pixelSize: Theme.fontPx
            }
        }
    }
}
