import QtQuick
import QtQuick.Templates as T

// A popup sized to its content and padding, on a card in the window's
// colour with a mid border; a modal or dimming one shades what lies under
// it. Built on the control template alone, as KitToolTip is: the menus and
// cards that use it draw their own background. Its users are made when
// first shown (PopupMenuSlot, Tooltip), so the templates load with the
// first popup, not with the window.
T.Popup {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: 6

    background: Rectangle {
        color: control.palette.window
        border.color: control.palette.mid
        radius: 2
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 18 / 255)
    }

    T.Overlay.modeless: Rectangle {
        color: Qt.rgba(0, 0, 0, 18 / 255)
    }
}
