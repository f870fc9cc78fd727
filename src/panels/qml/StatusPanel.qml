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

    // The natural widths of the readouts before the one at `index`, each
    // with the gap after it.
    function widthBefore(index) {
        let w = 0
        for (let i = 0; i < Math.min(index, readouts.count); ++i) {
            const piece = readouts.itemAt(i)
            if (piece && !piece.isSpacer) w += piece.implicitWidth + row.spacing
        }
        return w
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
            id: readouts
            model: view.pieces
            delegate: Text {
                id: piece
                textFormat: Text.PlainText
                required property string modelData
                required property int index
                readonly property bool isSpacer: modelData === "spacer"
                // In a row too tight for them all the readouts give way from
                // the end: each keeps what the ones before it leave and ends
                // in "…"; one left too little for a few letters steps out.
                readonly property real room: Math.max(0, view.width - 24 - view.widthBefore(index))
                objectName: "status-" + modelData
                visible: isSpacer || implicitWidth <= room || room >= 24
                text: isSpacer ? "" : view.textOf(modelData)
                color: modelData === "count" ? Theme.text : Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.75
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: isSpacer
                Layout.minimumWidth: 0
                Layout.preferredWidth: isSpacer ? 0 : Math.min(implicitWidth, room)
                Layout.maximumWidth: isSpacer ? Number.POSITIVE_INFINITY : Math.min(implicitWidth, room)

                PanelHoverCard {
                    enabled: piece.modelData === "count"
                    make: piece.modelData === "count" && view.panel
                          ? (owner) => view.panel.hoverCard(owner) : null
                }
            }
        }
    }
}
