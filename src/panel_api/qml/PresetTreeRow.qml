import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// One line of the preset tree: a folder with its chevron and count, or a
// preset with its star, indented by depth. A click picks the preset or opens
// and closes the folder; the right button marks the row as the menu target.
Item {
    id: row
    required property int index
    required property string kind
    required property string name
    required property string path
    required property int depth
    required property int count
    required property bool expanded
    required property bool hasChildren
    required property bool active
    required property bool selected
    required property bool favorite
    property PresetBrowser browser
    readonly property bool folder: kind === "folder"

    objectName: kind === "gone" ? "milkdrop-row-gone-" + index
                                : (folder ? "milkdrop-folder:" : "milkdrop-preset:") + path
    height: 26

    Rectangle {
        objectName: "row-background"
        anchors.fill: parent
        radius: 6
        color: row.selected ? Theme.bgMenuHover : row.active ? Theme.bgControl : "transparent"
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) {
                row.browser.setContextTarget(row.folder, row.path)
            } else if (row.folder) {
                row.browser.toggleFolder(row.path)
            } else {
                row.browser.pickPreset(row.path)
            }
        }
    }
    Item {
        visible: row.kind !== "gone"
        anchors.fill: parent
        anchors.leftMargin: 8 + 14 * row.depth
        anchors.rightMargin: 8

        Icon {
            id: chevron
            visible: row.folder
            anchors.verticalCenter: parent.verticalCenter
            path: row.expanded && row.hasChildren ? "icons/chevron-down.svg" : "icons/chevron-right.svg"
            size: 12
            color: Theme.textFaint
        }
        Text {
            id: nameText
            objectName: "row-name"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: row.folder ? chevron.right : parent.left
            anchors.leftMargin: row.folder ? 4 : 0
            anchors.right: row.folder ? undefined : star.left
            anchors.rightMargin: 4
            // A folder's name keeps its own width, its count right after it;
            // only a name too long for the row is cut.
            width: row.folder ? Math.min(implicitWidth,
                                         parent.width - chevron.width - 4 - 4 - countText.implicitWidth)
                              : undefined
            text: row.name
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text
            font.pixelSize: Theme.fontPx * 0.75
        }
        Text {
            id: countText
            objectName: "row-count"
            textFormat: Text.PlainText
            visible: row.folder
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: nameText.right
            anchors.leftMargin: 4
            text: row.count
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx * 0.75
        }
        PresetStar {
            id: star
            visible: !row.folder
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            browser: row.browser
            path: row.path
            favorite: row.favorite
        }
    }
}
