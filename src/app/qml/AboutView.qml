import QtQuick
import QtQuick.Controls
import Zyv.Kit
import Zyv.PanelApi

// The About page: the program's icon beside its name, version, licence,
// notice and rights lines and the update area, over the now-playing
// backdrop.
Rectangle {
    id: page
    property var about: null

    objectName: "about-root"
    anchors.fill: parent
    color: Theme.bgElevated

    component Link: Text {
        id: link
        textFormat: Text.PlainText
        property string url
        color: linkMouse.containsMouse ? Theme.accentHover : Theme.accent
        font.underline: true
        font.pixelSize: Theme.fontPx * 0.875
        MouseArea {
            id: linkMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton
            onClicked: page.about.openLink(link.url)
        }
    }

    NowPlayingBackdrop {
        objectName: "about-backdrop"
        anchors.fill: parent
        art: page.about ? page.about.nowPlayingArt : null
    }

    Flickable {
        id: scroller
        objectName: "about-page"
        anchors.fill: parent
        contentHeight: content.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn
                                                             : ScrollBar.AlwaysOff
        }

        // A control reached with Tab scrolls into sight.
        FocusReveal { flickable: scroller }

        Row {
            id: content
            x: 24
            y: 24
            spacing: 24
            Icon {
                path: "app/zyv-music.svg"
                size: Math.round(192 * Theme.textScale)
                color: Theme.textBright
            }
            Column {
                spacing: 6
                width: scroller.width - 48 - 24 - Math.round(192 * Theme.textScale)
                Text {
                    textFormat: Text.PlainText
                    text: "zyv"
                    color: Theme.textBright
                    font.pixelSize: Theme.fontPx * 1.25
                }
                Text {
                    objectName: "about-version"
                    textFormat: Text.PlainText
                    text: page.about ? page.about.versionText : ""
                    color: Theme.textBright
                    font.pixelSize: Theme.fontPx * 0.875
                }
                Repeater {
                    model: page.about ? page.about.links : []
                    delegate: Row {
                        required property var modelData
                        spacing: 4
                        Text {
                            textFormat: Text.PlainText
                            text: modelData.lead
                            color: Theme.textBright
                            font.pixelSize: Theme.fontPx * 0.875
                        }
                        Row {
                            Link {
                                text: modelData.text
                                url: modelData.url
                            }
                            Text {
                                textFormat: Text.PlainText
                                text: "."
                                color: Theme.textBright
                                font.pixelSize: Theme.fontPx * 0.875
                            }
                        }
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    text: page.about ? page.about.rights : ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.875
                }
                Text {
                    objectName: "about-status"
                    textFormat: Text.PlainText
                    // A failure carries its reason, often longer than the
                    // fixed window is wide.
                    width: parent.width
                    wrapMode: Text.Wrap
                    visible: text.length > 0
                    text: page.about ? page.about.status : ""
                    color: Theme.textBright
                    font.pixelSize: Theme.fontPx * 0.875
                }
                Row {
                    objectName: "about-actions"
                    spacing: 8
                    Repeater {
                        model: page.about ? page.about.actions : []
                        delegate: SmallButton {
                            required property var modelData
                            objectName: "about-" + modelData.id
                            label: modelData.label
                            icon: modelData.icon
                            disabled: !modelData.enabled
                            onActivated: page.about.act(modelData.id)
                        }
                    }
                }
            }
        }
    }
}
