import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The toasts of a window, newest at the bottom, over the window's content.
Item {
    id: view
    objectName: "toast-stack"
    ToastStack {
        id: stack
        window: view.Window.window
    }
    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 8
        Repeater {
            model: stack
            delegate: Rectangle {
                required property int index
                required property string message
                required property string title
                required property string icon
                objectName: "toast"
                width: Math.min(360, view.width - 24)
                height: texts.implicitHeight + 16
                radius: 8
                color: Theme.bgElevated
                border.color: Theme.border
                border.width: 1
                Icon {
                    x: 10
                    y: 10
                    path: parent.icon
                    size: 16
                    color: Theme.text
                }
                Column {
                    id: texts
                    x: 34
                    y: 8
                    width: parent.width - 44
                    Text {
                        visible: parent.parent.title.length > 0
                        text: parent.parent.title
                        color: Theme.textBright
                        font.pixelSize: Theme.fontPx * 0.875
                        font.bold: true
                        wrapMode: Text.Wrap
                        width: parent.width
                    }
                    Text {
                        objectName: "toast-message"
                        text: parent.parent.message
                        color: Theme.text
                        font.pixelSize: Theme.fontPx * 0.875
                        wrapMode: Text.Wrap
                        width: parent.width
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: stack.dismiss(parent.index)
                }
            }
        }
    }
}
