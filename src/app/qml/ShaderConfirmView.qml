import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The screen shader confirmation: the question and its hint over the
// now-playing backdrop, and Revert and Keep in the footer. Enter keeps and
// Escape reverts through the keymap, so a user's rebinding applies here too.
FocusScope {
    id: view
    property var confirm: null

    objectName: "shader-confirm"
    anchors.fill: parent
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgElevated
    }
    KeyContext.context: "ShaderConfirm"
    KeyContext.actions: ["shader_confirm::Keep", "shader_confirm::Revert"]
    KeyContext.onTriggered: (action) => {
        if (!view.confirm) return
        if (action === "shader_confirm::Keep") view.confirm.keep()
        else view.confirm.revert()
    }
    // Focus inside at once, so Enter and Escape answer without a click.
    Component.onCompleted: forceActiveFocus()

    NowPlayingBackdrop {
        objectName: "shader-confirm-backdrop"
        anchors.fill: parent
        imageId: view.confirm ? view.confirm.backdropId : 0
        Binding on image {
            when: view.confirm !== null
            value: view.confirm ? view.confirm.backdropImage : undefined
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "shader-confirm-body"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.bgElevated
            clip: true
            Flickable {
                anchors.fill: parent
                anchors.margins: 12
                contentHeight: body.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
                Column {
                    id: body
                    width: parent.width
                    spacing: 12
                    Text {
                        objectName: "shader-confirm-question"
                        textFormat: Text.PlainText
                        width: parent.width
                        text: I18n.t("shader-confirm-question")
                        wrapMode: Text.Wrap
                        color: Theme.textBright
                        font.pixelSize: Theme.fontPx * 0.875
                    }
                    HintLine {
                        objectName: "shader-confirm-hint"
                        width: parent.width
                        // The way back when the screen is hard to read: in
                        // the window's bright ink rather than the line's
                        // muted one, which reads under 4.5 to 1 in some looks.
                        color: Theme.textBright
                        fontPx: Theme.fontPx * 0.75
                        segments: [{text: I18n.t("shader-confirm-hint-before")},
                                   {key: Elements.keyCap("ctrl-shift-x")},
                                   {text: I18n.t("shader-confirm-hint-after")}]
                    }
                }
            }
        }

        Rectangle {
            objectName: "shader-confirm-footer"
            Layout.fillWidth: true
            // The top border stands above the 8 px padding, not inside it.
            Layout.preferredHeight: topBorder.height + 8 + buttons.implicitHeight + 8
            color: Theme.bgPanel
            Rectangle {
                id: topBorder
                width: parent.width
                height: 1
                color: Theme.border
            }
            RowLayout {
                id: buttons
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: topBorder.height + 8
                anchors.bottomMargin: 8
                spacing: 8
                Item { Layout.fillWidth: true }
                DialogIconButton {
                    objectName: "shader-confirm-revert"
                    label: I18n.t("shader-confirm-revert")
                    icon: "icons/close.svg"
                    onActivated: if (view.confirm) view.confirm.revert()
                }
                DialogIconButton {
                    objectName: "shader-confirm-keep"
                    label: I18n.t("shader-confirm-keep")
                    icon: "icons/check.svg"
                    onActivated: if (view.confirm) view.confirm.keep()
                }
            }
        }
    }
}
