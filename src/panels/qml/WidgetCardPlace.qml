import QtQuick

// Where a small widget's hover card goes in the window's top layer
// (`layer`): centred below the widget's drawn content, above it when the
// window has no room below, kept 8 px inside the window. The widget's panel
// may be far taller or wider than what it draws, so the card follows the
// drawing, not the panel.
QtObject {
    property Item drawing
    property Item layer
    /// The card's size, and whether it is shown (the place is taken then).
    property real cardWidth
    property real cardHeight
    property bool shown
    readonly property point at: shown && drawing && layer
                                ? drawing.mapToItem(layer, drawing.width / 2, drawing.height + 6)
                                : Qt.point(0, 0)
    readonly property point spot: !layer ? Qt.point(0, 0)
        : Qt.point(Math.max(8, Math.min(at.x - cardWidth / 2, layer.width - cardWidth - 8)),
                   at.y + cardHeight + 8 > layer.height
                       ? Math.max(8, at.y - drawing.height - cardHeight - 12) : at.y)
}
