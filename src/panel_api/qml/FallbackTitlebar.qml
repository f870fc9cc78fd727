import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The 32 px title bar the program draws on a window the window system leaves
// undecorated: the title, which drags the window (a double press maximises
// or restores it), and the window buttons at the end the look puts them.
Rectangle {
    id: bar
    property string title
    property string side: "right"
    property string look: "icons"
    property var closeOperation: function () { Window.window.close() }

    objectName: "fallback-titlebar"
    height: 32
    color: Theme.bgControl

    Row {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8
        layoutDirection: bar.side === "left" ? Qt.RightToLeft : Qt.LeftToRight

        Item {
            id: titleArea
            objectName: "titlebar-title"
            width: content.width - buttons.width - content.spacing
            height: parent.height
            Text {
                objectName: "titlebar-text"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: bar.title
                color: Theme.textFaint
                font.pixelSize: Theme.fontPx * 0.875
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            MouseArea {
                objectName: "titlebar-drag"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onPressed: (mouse) => FrameLook.titlePressed(Window.window, mapToItem(null, mouse.x, mouse.y))
                onPositionChanged: (mouse) => FrameLook.titleMoved(Window.window, mapToItem(null, mouse.x, mouse.y), (mouse.buttons & Qt.LeftButton) !== 0)
                onReleased: FrameLook.titleReleased()
                onCanceled: FrameLook.titleReleased()
                onDoubleClicked: FrameLook.titleDoublePressed(Window.window)
            }
        }
        WindowButtons {
            id: buttons
            objectName: "titlebar-buttons"
            anchors.verticalCenter: parent.verticalCenter
            look: bar.look
            spacing: bar.look === "traffic" ? 8 : 4
            tint: Theme.textFaint
            closeOperation: bar.closeOperation
        }
    }
}
