import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The frame of every secondary window: its content, the fallback title bar
// on a window the program decorates itself (unless bare windows ask for
// none), the resize handles and, over everything, the window's toasts.
Item {
    id: frame
    default property alias content: body.data
    property var closeOperation: function () { Window.window.close() }
    // Read again when the window is shown or changes state, and when the
    // theme refreshes after a settings change.
    readonly property bool titlebarShown: (Window.visibility, Theme.bgControl, FrameLook.titlebarShown(Window.window))

    objectName: "framed"

    Item {
        id: body
        objectName: "frame-body"
        anchors.fill: parent
        anchors.topMargin: frame.titlebarShown ? 32 : 0
    }
    FallbackTitlebar {
        visible: frame.titlebarShown
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: (Window.window ? Window.window.title : "", FrameLook.titleText(Window.window))
        side: (Theme.bgControl, FrameLook.chromeSide())
        look: (Theme.bgControl, FrameLook.chromeStyle())
        closeOperation: frame.closeOperation
    }
    ResizeHandles {}
    ToastStackView {
        anchors.fill: parent
        clearance: (Window.window && Window.window.toastClearance) || 0
    }
}
