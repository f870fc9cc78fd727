import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The window's own buttons as a dock panel: the configured pieces, 4 px
// apart in the icon style and 8 px among traffic lights, placed by the
// panel's alignment; a spacer takes the free width. Traffic lights keep
// 6 px from the panel's sides, where an icon keeps its button's padding,
// so that no dot (nor its focus ring) meets the frame.
Rectangle {
    id: view
    property var panel
    objectName: "window-controls-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    readonly property var pieces: panel ? panel.pieces : []
    readonly property bool grows: pieces.some(p => p.name === "spacer")
    readonly property string look: panel && panel.traffic ? "traffic" : "icons"

    // A colour token by name. Theme.token is a call, which a binding does not
    // follow; reading Theme.text ties the binding to every palette change.
    function ink(name) {
        void Theme.text
        return Theme.token(name)
    }

    readonly property real inset: look === "traffic" ? 6 : 0

    RowLayout {
        id: row
        objectName: "window-controls-row"
        spacing: view.look === "traffic" ? 8 : 4
        anchors.verticalCenter: parent.verticalCenter
        x: view.grows ? view.inset
           : view.panel && view.panel.align === 1 ? (view.width - width) / 2
           : view.panel && view.panel.align === 2 ? view.width - width - view.inset : view.inset
        width: view.grows ? view.width - 2 * view.inset
               : Math.min(implicitWidth, view.width - 2 * view.inset)

        // By count, each piece reading its entry: a pin toggled by its keys
        // keeps its button, and so the focus.
        LayoutRepeater {
            model: view.pieces.length
            delegate: Loader {
                id: piece
                required property int index
                readonly property var modelData: view.pieces[index] || ({})
                readonly property string name: modelData.name
                objectName: "piece-" + name
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: name === "spacer"
                sourceComponent: name === "spacer" ? spacer
                                 : name === "pin-toggle" || name === "mini-toggle" ? toggle
                                 : view.look === "traffic" ? traffic : flat
                Component {
                    id: spacer
                    Item { implicitWidth: 0; implicitHeight: 24 }
                }
                Component {
                    id: flat
                    WindowButton { kind: piece.name }
                }
                Component {
                    id: traffic
                    TrafficLight { kind: piece.name }
                }
                // A tab stop that Enter or Space presses, as the window
                // buttons beside it.
                Component {
                    id: toggle
                    FocusControl {
                        id: toggleButton
                        objectName: piece.name
                        implicitWidth: 24
                        implicitHeight: 24
                        onActivated: view.panel.press(piece.name)
                        Rectangle {
                            anchors.fill: parent
                            radius: 6
                            color: toggleButton.hovered ? Theme.bgControlHover : "transparent"
                        }
                        Icon {
                            objectName: "icon"
                            anchors.centerIn: parent
                            path: piece.modelData.icon
                            size: 14
                            color: view.ink(piece.modelData.color)
                        }
                        Tooltip { text: piece.modelData.tip; tipId: "" }
                    }
                }
            }
        }
    }
}
