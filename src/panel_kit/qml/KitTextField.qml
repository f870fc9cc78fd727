import QtQuick
import QtQuick.Templates as T
import Zyv.Kit

// A one-line text field in the window's palette: the base colour inside a
// one-pixel outline a shade darker than the window, the highlight's outline
// (and a faint second ring) while it holds the keys. Built on the control
// template alone, as KitScrollBar is.
T.TextField {
    id: control

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: 4

    color: control.palette.text
    selectionColor: control.palette.highlight
    selectedTextColor: control.palette.highlightedText
    placeholderTextColor: control.palette.placeholderText
    verticalAlignment: TextInput.AlignVCenter

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)

        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        horizontalAlignment: control.horizontalAlignment
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    background: Rectangle {
        readonly property color focusOutline: Kit.focusOutline(control.palette.highlight)

        implicitWidth: 120
        implicitHeight: 24

        radius: 2
        color: control.palette.base
        border.color: control.activeFocus ? focusOutline : Qt.darker(control.palette.window, 1.4)

        Rectangle {
            x: 1; y: 1
            width: parent.width - 2
            height: parent.height - 2
            color: "transparent"
            border.color: Kit.withAlpha(parent.focusOutline, 40 / 255)
            visible: control.activeFocus
            radius: 1.7
        }

        // The inset shadow along the top edge.
        Rectangle {
            x: 2
            y: 1
            width: parent.width - 4
            height: 1
            color: Qt.rgba(0, 0, 0, 18 / 255)
        }
    }
}
