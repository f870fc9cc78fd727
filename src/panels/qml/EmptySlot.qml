import QtQuick
import Zyv.Kit

// The placeholder of an empty place: the dashed square and, in design mode,
// the Add Panel button whose menu puts the chosen panel here. A right press
// on it asks for the container's own menu: no child is there to show one.
Item {
    id: slot
    property var panel
    property int index: 0
    property string buttonId: ""
    property bool design: false
    signal addRequested(real x, real y)
    // In window coordinates.
    signal menuRequested(real x, real y)

    MouseArea {
        objectName: "empty-slot-menu-area"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => {
            const p = mapToItem(null, mouse.x, mouse.y)
            slot.menuRequested(p.x, p.y)
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 8
        Icon {
            objectName: "empty-slot-icon"
            anchors.horizontalCenter: parent.horizontalCenter
            path: "icons/square-dashed.svg"
            size: 28
            color: Theme.textFaint
        }
        SmallButton {
            objectName: slot.buttonId
            anchors.horizontalCenter: parent.horizontalCenter
            visible: slot.design
            icon: "icons/plus.svg"
            label: I18n.t("composite-add-panel")
            onActivated: {
                const p = mapToItem(null, 0, height)
                slot.addRequested(p.x, p.y)
            }
        }
    }
}
