import QtQuick
import Zyv.Kit

// One window button of the traffic-light look: a 12 px dot in its fixed
// colour, at 80 % opacity while hovered. Acts like the icon look, and is a
// tab stop like it.
FocusControl {
    id: button
    property string kind: "close"
    property var closeOperation: function () { Window.window.close() }
    readonly property var spec: kind === "maximize" ? WindowChrome.maximizeButton("traffic")
                                                    : WindowChrome.buttons("traffic").find(b => b.kind === kind)
    readonly property string tip: I18n.t(spec.message)

    objectName: tip
    implicitWidth: 12
    implicitHeight: 12
    ringRadius: width / 2
    onActivated: {
        if (button.kind === "close")
            button.closeOperation()
        else
            WindowChrome.press(button.kind, Window.window)
    }

    Rectangle {
        objectName: "dot"
        anchors.fill: parent
        radius: width / 2
        color: button.spec.dot
        opacity: button.hovered ? 0.8 : 1
    }

    Tooltip {
        text: button.tip
    }
}
