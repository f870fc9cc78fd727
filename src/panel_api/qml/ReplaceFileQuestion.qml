import QtQuick
import QtQuick.Templates as T
import Zyv.Kit

// Asked when a save dialog was answered with a file that is there already:
// the file is replaced only on Replace. Cancel comes first and holds the
// keys, so Enter, Escape or a press beside the card keep the file; its
// owner then shows the save dialog again. Its owner sets the texts, opens it
// and takes the choice from `replaced` or `kept`, one of which it says once.
T.Popup {
    id: question

    property string text
    property string replaceLabel
    property string cancelLabel
    signal replaced()
    signal kept()

    property bool said: false
    function say(replacing) {
        if (said) return
        said = true
        close()
        if (replacing) replaced()
        else kept()
    }

    objectName: "replace-file-question"
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 0
    implicitWidth: card.implicitWidth
    implicitHeight: card.implicitHeight
    onOpened: cancelButton.forceActiveFocus(Qt.PopupFocusReason)
    onClosed: say(false)

    T.Overlay.modal: Rectangle {
        color: "#66000000"
    }

    contentItem: DialogFrame {
        id: card
        bodyId: "replace-file-question-body"
        // Bounded by the window, not by the popup, which takes its size from it.
        maximumWidth: question.parent ? question.parent.width - 24 : Infinity
        maximumHeight: question.parent ? question.parent.height - 24 : Infinity
        implicitWidth: Math.min(maximumWidth, Math.max(360, buttons.implicitWidth + 26))

        Text {
            objectName: "replace-file-question-text"
            textFormat: Text.PlainText
            width: card.width - 26
            text: question.text
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.fontPx
        }

        footer: Row {
            id: buttons
            spacing: 8
            DialogButton {
                id: cancelButton
                label: question.cancelLabel
                onActivated: question.say(false)
            }
            DialogButton {
                label: question.replaceLabel
                primary: true
                onActivated: question.say(true)
            }
        }
    }
}
