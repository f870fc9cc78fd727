import QtQuick
import Zyv.Kit

// What an empty window shows over its dock: a short explanation, a chip for
// every panel kind grouped as the Panels menu groups them, the plugins'
// panels, the notice of a layout that could not be restored, and two ways to
// the welcome window.
Rectangle {
    id: launcher
    property var workspace
    // Where the keys go when the launcher goes from under a chip holding
    // them (the panel it added fills the dock): else they go nowhere.
    property Item returnFocus
    readonly property real small: Theme.fontPx * 0.75

    objectName: "launcher"
    color: Theme.bgElevated

    Component.onDestruction: {
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item === launcher) {
                if (returnFocus)
                    returnFocus.forceActiveFocus()
                return
            }
        }
    }

    // It covers the dock: presses stop here.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, body.implicitHeight + 48)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        // A control reached with Tab scrolls into sight.
        FocusReveal { flickable: flick }

        Column {
            id: body
            objectName: "launcher-body"
            width: Math.min(600, flick.width - 48)
            x: (flick.width - width) / 2
            y: Math.max(24, (flick.contentHeight - implicitHeight) / 2)
            spacing: 12

            Column {
                objectName: "launcher-header"
                width: parent.width
                spacing: 2
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    path: "app/zyv-music.svg"
                    size: 40
                    color: Theme.text
                }
                Text {
                    objectName: "launcher-title"
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: I18n.t("workspace-launcher-title")
                    color: Theme.text
                    font.pixelSize: Theme.fontPx
                }
                Text {
                    objectName: "launcher-hint"
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: I18n.t("workspace-launcher-hint")
                    color: Theme.textFaint
                    font.pixelSize: launcher.small
                }
                Text {
                    objectName: "launcher-notice"
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    visible: launcher.workspace.restoreNotice.length > 0
                    text: launcher.workspace.restoreNotice
                    color: Theme.accent
                    font.pixelSize: launcher.small
                }
            }

            Repeater {
                model: launcher.workspace.launcherSections
                delegate: LauncherSection {
                    required property var modelData
                    required property int index
                    objectName: "launcher-section:" + index
                    width: body.width
                    title: modelData.title
                    chips: modelData.chips
                    onChosen: (chip) => {
                        if (chip.kind.length > 0)
                            launcher.workspace.addCatalogPanel(chip.kind)
                        else
                            launcher.workspace.addPluginPanel(chip.plugin, chip.preset)
                    }
                }
            }

            Item {
                width: parent.width
                height: help.implicitHeight + 4
                Text {
                    id: help
                    objectName: "launcher-need-help"
                    textFormat: Text.PlainText
                    y: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: I18n.t("workspace-launcher-need-help")
                    color: Theme.textFaint
                    font.pixelSize: launcher.small
                    opacity: launcher.workspace.welcomeAvailable ? 1 : 0.5
                    MouseArea {
                        id: helpArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: launcher.workspace.welcomeAvailable ? Qt.PointingHandCursor
                                                                         : Qt.ArrowCursor
                        onPressed: launcher.workspace.openWelcome()
                    }
                    Tooltip {
                        tipId: ""
                        text: launcher.workspace.welcomeAvailable
                              ? "" : I18n.t("settings-audio-output-not-built")
                    }
                }
            }
        }

        // Long words (German) or a short window push the last chips below
        // the foot: the bar says so, standing while there is more to see.
        KitScrollBar {
            objectName: "launcher-scroll-bar"
            flickable: flick
            autoHide: false
        }
    }

    IconAction {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        icon: "icons/info.svg"
        size: 16
        color: Theme.text
        disabled: !launcher.workspace.welcomeAvailable
        onTriggered: launcher.workspace.openWelcome()
        tipText: launcher.workspace.welcomeAvailable ? I18n.t("workspace-launcher-open-welcome")
                                                     : I18n.t("settings-audio-output-not-built")
        tipId: "open-welcome-hint"
    }
}
