import QtQuick
import Zyv.Kit
import Zyv.PanelApi
import Zyv.Panels

// The shader panel: the panel's shader painted over the whole body on the
// root background, and the note card over it while the panel has nothing
// it may run (or its build failed; the last good program keeps painting
// under that note). What shows and what a button does are the panel's.
Rectangle {
    id: view
    property var panel
    objectName: "shader-panel-body"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    ShaderSurface {
        id: surface
        objectName: "shader-panel-surface"
        anchors.fill: parent
        panel: view.panel ? view.panel : null
        bodyShader: true
    }

    Item {
        objectName: "shader-panel-note"
        anchors.fill: parent
        visible: view.panel ? view.panel.noteShown : false

        // Under a compile error the last good picture keeps moving: a veil
        // of the root colour keeps the note readable over it.
        Rectangle {
            anchors.fill: parent
            color: Theme.bgRoot
            opacity: 0.75
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 24
            spacing: 12

            Column {
                width: parent.width
                spacing: 2
                Text {
                    objectName: "shader-panel-note-title"
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: view.panel && view.panel.noteCentred ? Text.AlignHCenter
                                                                              : Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: view.panel ? view.panel.noteTitle : ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx
                    font.weight: Font.DemiBold
                }
                Repeater {
                    model: view.panel ? view.panel.noteLines : []
                    Text {
                        textFormat: Text.PlainText
                        required property string modelData
                        required property int index
                        objectName: "shader-panel-note-line-" + index
                        width: parent.width
                        horizontalAlignment: view.panel && view.panel.noteCentred
                                             ? Text.AlignHCenter : Text.AlignLeft
                        wrapMode: Text.Wrap
                        text: modelData
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.85
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Repeater {
                    model: view.panel ? view.panel.noteButtons : []
                    SmallButton {
                        required property var modelData
                        objectName: "shader-panel-" + modelData.id
                        label: modelData.label
                        icon: modelData.icon
                        onActivated: view.panel.press(modelData.id)
                    }
                }
            }
        }
    }
}
