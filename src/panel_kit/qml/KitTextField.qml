import QtQuick
import Zyv.Kit

// A one-line text field in the window's palette: the base colour inside a
// one-pixel outline a shade darker than the window, the highlight's outline
// (and a faint second ring) while it holds the keys, and a faint hint while
// it is empty. Plain items, as KitScrollBar is: the text input inside 4 px
// of padding, clipped to it.
FocusScope {
    id: control
    property string placeholderText
    property alias text: input.text
    property alias font: input.font
    signal textEdited()

    readonly property real padding: 4
    readonly property color focusOutline: Kit.focusOutline(control.palette.highlight)

    implicitWidth: 120
    implicitHeight: 24

    Rectangle {
        anchors.fill: parent
        radius: 2
        color: control.palette.base
        border.color: input.activeFocus ? control.focusOutline
                                        : Qt.darker(control.palette.window, 1.4)

        Rectangle {
            x: 1; y: 1
            width: parent.width - 2
            height: parent.height - 2
            color: "transparent"
            border.color: Kit.withAlpha(control.focusOutline, 40 / 255)
            visible: input.activeFocus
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

    Text {
        textFormat: Text.PlainText
        x: input.x
        y: input.y
        width: input.width
        height: input.height
        text: control.placeholderText
        font: input.font
        color: control.palette.placeholderText
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: input.verticalAlignment
        visible: !input.length && !input.preeditText
                 && (!input.activeFocus || input.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: input.renderType
    }

    TextInput {
        selectionColor: Theme.accent
        selectedTextColor: Theme.textOnAccent
        id: input
        x: control.padding
        y: control.padding
        width: control.width - 2 * control.padding
        height: control.height - 2 * control.padding
        focus: true
        clip: true
        selectByMouse: true
        color: control.palette.text
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: control.textEdited()
    }
}
