import QtQuick
import Zyv.Kit
import Zyv.Panels

// The spectrum: one canvas over the root background; over it the axis
// labels and, while the split position is dragged, the split marker, each
// a 1 px line across the panel with its text beside it.
Rectangle {
    id: view
    property var panel
    objectName: "spectrum-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    readonly property bool vertical: !!panel && panel.verticalAxis
    readonly property int orientation: panel ? panel.orientation : 0

    function roleColor(role, alpha) {
        let c = Theme.accent
        switch (role) {
        case "gridline": c = Theme.gridline; break
        case "text_faint": c = Theme.textFaint; break
        case "highlight": c = Theme.highlight; break
        }
        return Kit.withAlpha(c, c.a * alpha)
    }

    VizCanvasItem {
        objectName: "spectrum-canvas"
        anchors.fill: parent
        panel: view.panel
    }

    Repeater {
        model: view.panel ? view.panel.overlays : []
        delegate: Item {
            id: mark
            required property var modelData
            required property int index
            objectName: "spectrum-mark" + index
            anchors.fill: parent
            // Along the axis in px: from the left, or up from the bottom.
            readonly property real along: modelData.at * (view.vertical ? view.height : view.width)

            Rectangle {
                objectName: "line"
                x: view.vertical ? 0 : Math.min(mark.along, view.width - 1)
                y: view.vertical ? Math.max(0, view.height - mark.along - 1) : 0
                width: view.vertical ? view.width : 1
                height: view.vertical ? 1 : view.height
                color: view.roleColor(mark.modelData.lineRole, mark.modelData.lineAlpha)
            }
            Text {
                objectName: "label"
                textFormat: Text.PlainText
                visible: text.length > 0
                text: mark.modelData.text
                font.pixelSize: Theme.fontPx * mark.modelData.textScale
                color: view.roleColor(mark.modelData.textRole, mark.modelData.textAlpha)
                // Beside the line, away from the edge the bands grow from,
                // and always inside the panel.
                x: {
                    if (view.vertical)
                        return view.orientation === 3 ? 4 : view.width - implicitWidth - 4
                    const want = mark.modelData.before ? mark.along - implicitWidth - 3
                                                       : mark.along + 3
                    return Math.max(0, Math.min(want, view.width - implicitWidth))
                }
                y: {
                    if (!view.vertical) return view.orientation === 1 ? view.height - implicitHeight - 2 : 2
                    const line = view.height - mark.along
                    const want = mark.modelData.before ? line + 2 : line - implicitHeight - 2
                    return Math.max(0, Math.min(want, view.height - implicitHeight))
                }
            }
        }
    }
}
