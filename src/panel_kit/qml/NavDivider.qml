import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// A 1 px rule in the border colour between groups of navigation rows, 4 px
// above and below, 12 px in from the sides.
Rectangle {
    objectName: "nav-divider"
    implicitHeight: 1
    Layout.fillWidth: true
    Layout.preferredHeight: 1
    Layout.topMargin: 4
    Layout.bottomMargin: 4
    Layout.leftMargin: 12
    Layout.rightMargin: 12
    color: Theme.border
}
