import QtQuick
import Zyv.Kit

// One window button of the icon look: 24 x 24, radius 6, its 14 px icon in
// text_muted (the fallback title bar tints it text_faint, as its title),
// bg_control_hover while hovered. Its tooltip is its id. Acts
// on the left button's press, or Enter or Space while it has the focus (it
// is a tab stop like every control): minimise, maximise or restore, or the
// owner's close operation.
FocusControl {
    id: button
    property string kind: "close"
    property var closeOperation: function () { Window.window.close() }
    property color tint: Theme.textMuted
    readonly property var spec: kind === "maximize" ? WindowChrome.maximizeButton("icons")
                                                    : WindowChrome.buttons("icons").find(b => b.kind === kind)
    readonly property string tip: I18n.t(spec.message)

    objectName: tip
    implicitWidth: 24
    implicitHeight: 24
    onActivated: {
        if (button.kind === "close")
            button.closeOperation()
        else
            WindowChrome.press(button.kind, Window.window)
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 6
        color: button.hovered ? Theme.bgControlHover : "transparent"
    }

    Icon {
        objectName: "icon"
        anchors.centerIn: parent
        path: button.spec.icon
        size: 14
        color: button.tint
    }

    Tooltip {
        text: button.tip
    }
}
