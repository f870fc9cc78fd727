import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// "Add Route" of a shader's routes section: off while all sixteen slots are
// routed; the new route opens alone.
SmallButton {
    property RouteEditor editor
    // Keeps its own width in a column.
    property bool fitsColumn: false
    label: I18n.t("route-add")
    icon: "icons/plus.svg"
    disabled: !editor || !editor.addEnabled
    onActivated: editor.addRoute()
}
