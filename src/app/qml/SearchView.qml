import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The power search window's page: its own quick play prompt filling the
// window, the query field focused once when the window opens.
Rectangle {
    id: page
    property var searchWindow: null

    objectName: "search-window"
    anchors.fill: parent
    color: Theme.bgElevated

    QuickPlayView {
        id: view
        prompt: page.searchWindow ? page.searchWindow.prompt : null
        width: parent.width
        Component.onCompleted: takeFocus()
    }
}
