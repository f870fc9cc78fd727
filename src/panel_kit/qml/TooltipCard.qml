import QtQuick
import QtQuick.Templates as T
import Zyv.Kit

// The card a Tooltip shows: the tip's text and the key bound to its action,
// on the menus' own background, centred above the element. On the control
// template alone: the control library's style would load with it. The
// Tooltip makes it the first time the pointer rests on its element.
T.ToolTip {
    id: card
    property Item tip

    objectName: "tooltip"
    parent: tip.parent
    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 3
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    margins: 6
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
                 | T.Popup.CloseOnReleaseOutsideParent
    // An element not (or no longer) in a window has nowhere to show it.
    visible: tip.hovered && tip.text.length > 0 && !!tip.Window.window
             && (tip.inMenu || !OpenMenus.any)
    delay: 500
    padding: tip.cardPadding
    // The widest the card may be: the tip's own bound, and never past its
    // window's margins, so a long text (a name, a tag) wraps, not runs off.
    readonly property real widest: {
        const w = tip.Window.window
        const room = w ? w.width - 2 * margins : Infinity
        return tip.maxWidth > 0 ? Math.min(tip.maxWidth, room) : room
    }
    contentItem: Row {
        spacing: 8
        Text {
            objectName: "tooltip-text"
            textFormat: Text.PlainText
            width: Math.max(0, Math.min(implicitWidth, card.widest - 2 * card.tip.cardPadding
                                        - (binding.visible ? binding.implicitWidth + 8 : 0)))
            wrapMode: Text.Wrap
            text: card.tip.text
            color: Theme.text
            font.pixelSize: Theme.fontPx * 0.75
        }
        Text {
            id: binding
            objectName: "tooltip-binding"
            textFormat: Text.PlainText
            visible: card.tip.binding.length > 0
            text: card.tip.binding
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
        }
    }
    // The menus' own background, without translucency: what lies under a
    // tip does not show through.
    background: Rectangle {
        objectName: "tooltip-background"
        color: Theme.bgMenuRaw
        border.color: Theme.border
        border.width: 1
        radius: 6
    }
}
