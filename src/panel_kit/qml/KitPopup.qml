import QtQuick
import QtQuick.Templates as T

// A popup sized to its content and padding, on the control template alone:
// the menus and cards built on it set their own padding and draw their own
// background. They are made when first shown (PopupMenuSlot, the search
// box, the hover card), so the templates load with the first popup, not
// with the window.
T.Popup {
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
}
