import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Zyv.Kit
import Zyv.PanelApi

// The application's settings window: the page list with the two links
// under it, the search field with its scope toggle, and the open page (or
// every page's matches under a search over all pages); the confirmation
// dialog over everything while one waits. The items come from the
// controller, one delegate per item kept by its key.
Rectangle {
    id: view
    property var settings: null

    objectName: "settings-window"
    anchors.fill: parent
    color: Theme.bgElevated

    InlineEditor { id: inlineEditor }

    Connections {
        target: view.Window.window
        function onClosing() {
            if (view.settings) view.settings.closing(view.Window.width, view.Window.height)
        }
    }

    Rectangle {
        id: sidebar
        objectName: "settings-sidebar"
        // 200 px, wider when a page's name needs it (longer languages, a
        // larger text size): the row is the icon, its gap and the padding.
        readonly property real navWidest: {
            let w = 0
            for (const p of (view.settings ? view.settings.nav : []))
                w = Math.max(w, navMetrics.advanceWidth(p.label))
            return w
        }
        width: Math.max(200, Math.min(280, Math.ceil(navWidest) + 46 + 20 + 8))
        height: parent.height
        color: Theme.bgPanel

        FontMetrics {
            id: navMetrics
            font.pixelSize: Theme.fontPx
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                SearchBox {
                    objectName: "settings-search"
                    Layout.fillWidth: true
                    box: view.settings ? view.settings.searchBox : null
                }
                Item {
                    id: scope
                    objectName: "search-scope"
                    implicitWidth: 20
                    implicitHeight: 20
                    property bool on: view.settings !== null && view.settings.scopeOpenPage
                    Icon {
                        anchors.centerIn: parent
                        path: "icons/funnel.svg"
                        size: 12
                        color: scope.on ? Theme.accent : Theme.textMuted
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: view.settings.toggleScope()
                    }
                    Tooltip {
                        text: view.settings ? view.settings.scopeText : ""
                        tipId: ""
                    }
                }
            }
            NavList {
                listId: "settings-nav"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Repeater {
                    model: view.settings ? view.settings.nav : []
                    ColumnLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 0
                        NavDivider { visible: modelData.development }
                        NavRow {
                            label: modelData.label
                            icon: modelData.icon
                            selected: modelData.selected
                            muted: modelData.development
                            opacity: modelData.dimmed ? 0.4 : 1
                            onActivated: view.settings.selectPage(modelData.id)
                        }
                    }
                }
            }
            LayoutRepeater {
                model: view.settings ? view.settings.links : []
                Item {
                    required property var modelData
                    required property int index
                    objectName: "settings-link-" + index
                    Layout.fillWidth: true
                    implicitHeight: linkRow.implicitHeight + 4
                    Row {
                        id: linkRow
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            path: modelData.icon
                            size: 12
                            color: Theme.textMuted
                        }
                        Text {
                            text: modelData.label
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: view.settings.openLink(index)
                    }
                }
            }
        }
    }

    Flickable {
        id: body
        objectName: "settings-page"
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: column.height + 40
        boundsBehavior: Flickable.StopAtBounds

        FillColumn {
            id: column
            x: 20
            y: 20
            width: body.width - 40
            spacing: 12
            Repeater {
                objectName: "settings-items"
                model: view.settings ? view.settings.items : null
                delegate: SettingsWindowItem {
                    settings: view.settings
                    edit: inlineEditor
                }
            }
        }
    }

    Text {
        objectName: "settings-no-matches"
        anchors.centerIn: body
        visible: view.settings !== null && view.settings.noMatches.length > 0
        text: view.settings ? view.settings.noMatches : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx
    }

    // The add/edit dialog of a Subsonic server over the page; a click
    // outside it or Escape dismisses it as Cancel or Done would.
    Rectangle {
        id: dialogLayer
        readonly property bool shown: view.settings !== null && view.settings.dialogOpen
        objectName: "subsonic-dialog"
        anchors.fill: parent
        visible: shown
        color: "#66000000"
        focus: shown
        onShownChanged: if (shown) forceActiveFocus()
        Keys.onEscapePressed: (event) => {
            view.settings.dismissDialog()
            event.accepted = true
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: view.settings.dismissDialog()
            onWheel: (wheel) => { wheel.accepted = true }
        }
        DialogFrame {
            anchors.centerIn: parent
            width: 560
            bodyId: "subsonic-dialog-body"
            Column {
                width: 560 - 26
                spacing: 10
                Repeater {
                    objectName: "subsonic-dialog-items"
                    model: view.settings ? view.settings.dialogItems : null
                    delegate: SettingsWindowItem {
                        width: parent ? parent.width : 0
                        settings: view.settings
                        edit: inlineEditor
                    }
                }
            }
        }
    }

    SettingsConfirmDialog {
        anchors.fill: parent
        settings: view.settings
    }

    PassPrompt {
        prompt: view.settings ? view.settings.passPrompt : null
    }
}
