import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// The scrolling list of navigation rows: it fills what its column leaves,
// rows 4 apart, and shows a vertical scroll bar over itself while the rows
// do not fit. `position` is its scroll position, which the owner may read
// or set; it survives changes of the rows. The list is named `listId`.
Item {
    id: nav
    property string listId
    property alias position: flick.contentY
    default property alias rows: column.data
    readonly property bool fillsColumn: true

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.minimumHeight: 0
    Layout.preferredHeight: 0

    Flickable {
        id: flick
        objectName: nav.listId
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: flick.width
            spacing: 4
        }

        ScrollBar.vertical: ScrollBar {
            objectName: "nav-scrollbar"
            parent: overlay
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
    }

    Item {
        id: overlay
        anchors.fill: parent
    }
}
