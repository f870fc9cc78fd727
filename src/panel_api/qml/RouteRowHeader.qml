import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The settings row of a parameter that can follow a signal: the host's
// control with the route button (a spacer while the parameter has no
// route); a right-click on it, or Shift+F10 or the Menu key while the keys
// are on the control, lists the pool's signals and "Add Signal".
// While the parameter's route is the open one, the route block follows.
FillColumn {
    id: header
    property ParameterRouteEditor editor
    property string target
    property string label
    property var description
    default property alias control: holder.data
    readonly property var row: editor ? (editor.revision, editor.rowView(target))
                                      : ({hasRoute: false, open: false})

    objectName: "route-row-" + target
    spacing: 8

    SettingRow {
        label: header.label
        description: header.description
        Item {
            id: bindRow
            objectName: "bind-row-" + header.target
            width: line.implicitWidth
            height: line.implicitHeight

            // At (x, y) of this row; false when the editor offers no menu.
            function openMenu(x, y) {
                const model = header.editor.signalMenu(header.target)
                if (!model) return false
                const at = mapToItem(header, x, y)
                menu.model = model
                menu.x = at.x
                menu.y = at.y
                menu.open()
                return true
            }
            // The keys reach here from the control's focused part; the menu
            // opens under the row, as the press of the pointer gives it.
            Keys.onPressed: (event) => {
                event.accepted = OpenMenus.asksMenu(event.key, event.modifiers)
                                 && openMenu(0, height)
            }
            Row {
                id: line
                spacing: 4
                Item {
                    id: holder
                    anchors.verticalCenter: parent.verticalCenter
                    width: childrenRect.width
                    height: childrenRect.height
                }
                IconButton {
                    objectName: "route-button-" + header.target
                    visible: header.row.hasRoute === true
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "icons/audio-waveform.svg"
                    onActivated: header.editor.toggleRouteOpen(header.target)
                }
                Item {
                    objectName: "route-spacer-" + header.target
                    visible: header.row.hasRoute !== true
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 14
                }
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onPressed: (mouse) => bindRow.openMenu(mouse.x, mouse.y)
            }
        }
    }

    Loader {
        objectName: "route-block-holder"
        active: header.row.hasRoute === true && header.row.open === true
        visible: active
        height: item ? item.implicitHeight : 0
        sourceComponent: RouteBlock {
            editor: header.editor
            target: header.target
        }
    }

    PopupMenu {
        id: menu
        objectName: "bind-menu-" + header.target
    }
}
