import QtQuick
import Zyv.Kit
import Zyv.Panels

// The spectrum: one canvas over the root background; over it the axis
// labels, while the split position is dragged the split marker, and the
// band marks a host hands over, each a 1 px line across the panel with its
// text beside it.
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
                id: label
                objectName: "label"
                textFormat: Text.PlainText
                readonly property bool before: mark.modelData.before
                // A band edge's text keeps short of the other edge's line:
                // the room between the two lines, less the gaps beside them.
                readonly property real room: mark.modelData.roomTo < 0 ? -1
                    : Math.abs(mark.modelData.roomTo - mark.modelData.at)
                      * (view.vertical ? view.height : view.width) - 6
                // The other edge's text takes the room first: this one shows
                // only beside it, whole.
                readonly property bool yields: mark.modelData.yieldsTo.length > 0
                readonly property bool fits: {
                    if (room < 0) return true
                    if (view.vertical)
                        return implicitHeight * (yields ? 2 : 1) + (yields ? 3 : 0) <= room
                    return !yields || implicitWidth + partner.width + 3 <= room
                }
                TextMetrics {
                    id: partner
                    font: label.font
                    text: mark.modelData.yieldsTo
                }
                visible: text.length > 0 && fits
                text: mark.modelData.text
                font.pixelSize: Theme.fontPx * mark.modelData.textScale
                color: view.roleColor(mark.modelData.textRole, mark.modelData.textAlpha)
                // Cut short rather than run over the other edge's mark or
                // out of the panel.
                width: room < 0 || view.vertical ? implicitWidth
                    : Math.max(0, Math.min(implicitWidth, room,
                                           before ? mark.along - 3 : view.width - mark.along - 3))
                elide: Text.ElideRight
                clip: room >= 0
                // Beside the line, away from the edge the bands grow from,
                // and always inside the panel.
                x: {
                    if (view.vertical)
                        return view.orientation === 3 ? 4 : view.width - implicitWidth - 4
                    const want = before ? mark.along - width - 3 : mark.along + 3
                    return Math.max(0, Math.min(want, view.width - width))
                }
                y: {
                    if (!view.vertical) return view.orientation === 1 ? view.height - implicitHeight - 2 : 2
                    const line = view.height - mark.along
                    const want = before ? line + 2 : line - implicitHeight - 2
                    return Math.max(0, Math.min(want, view.height - implicitHeight))
                }
            }
        }
    }
}
