import QtQuick
import Zyv.Kit

// Invisible resize handles over a whole window with client-side decorations:
// edge strips and corner squares that show the resize cursor and hand a left
// press to the window system. Tiled sides get none; nothing at all while the
// window system draws the frame or `suppress` is set.
Item {
    id: handles
    property bool suppress: false
    property bool tiledTop: false
    property bool tiledRight: false
    property bool tiledBottom: false
    property bool tiledLeft: false
    // A window's flags have no change signal; they are read again whenever
    // the window is shown, hidden, maximised or restored. The visibility
    // takes part in the value (always true) because compiled code drops a
    // read whose value goes unused, and with it the dependency.
    readonly property bool active: Window.visibility >= Window.Hidden
                                   && WindowChrome.clientChromeActive(suppress, Window.window)

    objectName: "resize-handles"
    anchors.fill: parent
    z: 10000
    visible: active

    Repeater {
        model: handles.active ? WindowChrome.resizeHandles(handles.width, handles.height,
                                                           handles.tiledTop, handles.tiledRight,
                                                           handles.tiledBottom, handles.tiledLeft)
                              : []
        delegate: MouseArea {
            required property var modelData
            objectName: "resize-" + modelData.edges
            x: modelData.x
            y: modelData.y
            width: Math.max(0, modelData.width)
            height: Math.max(0, modelData.height)
            acceptedButtons: Qt.LeftButton
            hoverEnabled: true
            // A list's scroll bar along the edge keeps its handle: the strip
            // would cover most of it.
            function onHandle(mouse) {
                const at = mapToItem(null, mouse.x, mouse.y)
                return WindowChrome.scrollHandleAt(Window.window, at.x, at.y)
            }
            cursorShape: modelData.cursor
            onPositionChanged: (mouse) => {
                if (!pressed) cursorShape = onHandle(mouse) ? Qt.ArrowCursor : modelData.cursor
            }
            onPressed: (mouse) => {
                if (onHandle(mouse)) mouse.accepted = false
                else WindowChrome.startResize(Window.window, modelData.edges)
            }
        }
    }
}
