import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// An open route block under a routable row: "Route" with the route's on/off
// switch and its remove button, then the route body. Used under the row of
// a route row header and as a row of a panel's settings window.
AccentRail {
    id: block
    property ParameterRouteEditor editor
    property string target
    // Without its editor (the panel let go first), the editor's own
    // answer for a target without a route.
    readonly property var row: editor ? (editor.revision, editor.rowView(target))
                                      : ({hasRoute: false, index: -1, open: false,
                                          enabled: false})

    objectName: "route-block-" + block.target
    FillColumn {
        width: parent.width
        spacing: 8
        HeaderBar {
            objectName: "route-block-header"
            start: Text {
                textFormat: Text.PlainText
                text: I18n.t("route-header")
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
            }
            end: Row {
                spacing: 4
                Toggle {
                    objectName: "route-enabled-" + block.target
                    anchors.verticalCenter: parent.verticalCenter
                    on: block.row.enabled === true
                    onActivated: block.editor.setRouteEnabled(block.row.index, on)
                }
                IconButton {
                    objectName: "route-remove-" + block.target
                    icon: "icons/trash-2.svg"
                    onActivated: block.editor.removeRoute(block.row.index)
                }
            }
        }
        RouteBody {
            editor: block.editor
            index: block.row.index
        }
    }
}
