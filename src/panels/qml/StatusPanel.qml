import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The status bar: the configured readouts 8 px apart, 12 px from the ends,
// placed by the panel's alignment; spacers take the free room. Empty while
// there is nothing to count.
Rectangle {
    id: view
    property var panel
    objectName: "status-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    readonly property var pieces: panel && panel.shown ? panel.pieces : []
    readonly property bool grows: pieces.indexOf("spacer") >= 0

    function textOf(piece) {
        if (!panel)
            return ""
        switch (piece) {
        case "count": return panel.countText
        case "time": return panel.timeText
        case "albums": return panel.albumsText
        case "artists": return panel.artistsText
        case "plays": return panel.playsText
        }
        return ""
    }

    RowLayout {
        id: row
        spacing: 8
        anchors.verticalCenter: parent.verticalCenter
        x: view.grows ? 12
           : view.panel && view.panel.align === 1 ? (view.width - width) / 2
           : view.panel && view.panel.align === 2 ? view.width - width - 12 : 12
        width: view.grows ? view.width - 24 : Math.min(implicitWidth, view.width - 24)

        LayoutRepeater {
            model: view.pieces
            delegate: Text {
                id: piece
                required property string modelData
                readonly property bool isSpacer: modelData === "spacer"
                objectName: "status-" + modelData
                text: isSpacer ? "" : view.textOf(modelData)
                color: modelData === "count" ? Theme.text : Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.alignment: Qt.AlignVCenter
                // A layout holds a piece that does not fill at its preferred
                // width: in a row too tight for them the readouts fill (up to
                // their own width), so that they shrink and end in "…".
                Layout.fillWidth: isSpacer || row.implicitWidth > view.width - 24
                Layout.minimumWidth: 0
                Layout.preferredWidth: isSpacer ? 0 : implicitWidth
                Layout.maximumWidth: isSpacer ? Number.POSITIVE_INFINITY : implicitWidth

                PanelHoverCard {
                    enabled: piece.modelData === "count"
                    make: piece.modelData === "count" && view.panel
                          ? (owner) => view.panel.hoverCard(owner) : null
                }
            }
        }
    }
}
