import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit

// The kit's elements in one window, for the elements gallery test and for
// looking at: a settings page with its search, the buttons, a dialog frame,
// the icon picker, both window-button looks, a navigation column and a wall
// of 20,000 name tiles that pans, coasts and centres on a tile.
Window {
    id: gallery
    width: 1280
    height: 800
    visible: true
    color: Theme.bgRoot

    property var chosenIcon: "icons/rows-2.svg"
    property int page: 0
    readonly property int tileCount: 20000
    readonly property var wallLayout: Elements.gridLayout(wallBox.width - 24, 150, 12)
    readonly property int wallColumns: wallLayout.columns
    readonly property int wallLines: Math.ceil(tileCount / wallColumns)

    SettingsSearch {
        id: search
        query: searchField.text
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        NavColumn {
            objectName: "gallery-nav"
            NavRow { label: "Playback"; icon: "icons/headphones.svg"; selected: gallery.page === 0; onActivated: gallery.page = 0 }
            // A page without matching rows is dimmed while searching.
            NavRow { label: "Appearance"; icon: "icons/palette.svg"; selected: gallery.page === 1; opacity: appearance.rowCount === 0 ? 0.4 : 1; onActivated: gallery.page = 1 }
            NavDivider {}
            NavRow { label: "Library"; icon: "icons/database.svg"; onActivated: gallery.page = 2 }
        }

        ColumnLayout {
            objectName: "settings-column"
            Layout.preferredWidth: 380
            Layout.maximumWidth: 380
            Layout.fillHeight: true
            Layout.margins: 16
            spacing: 16

            TextField {
                id: searchField
                objectName: "settings-search"
                Layout.fillWidth: true
                placeholderText: "Search settings"
            }

            SettingsPage {
                id: page1
                objectName: "settings-page"
                Layout.fillWidth: true
                SettingsSection {
                    id: playback
                    title: "Playback"
                    icon: "icons/play.svg"
                    search: search
                    Layout.fillWidth: true
                    SettingRow { section: playback; label: "Pre-amplification gain"; Toggle { on: true } }
                    SettingRow { section: playback; label: "Crossfade"; description: "Overlap the end of a track with the next"; Toggle {} }
                }
                SettingsSection {
                    id: appearance
                    title: "Appearance"
                    icon: "icons/palette.svg"
                    search: search
                    Layout.fillWidth: true
                    SettingRow { section: appearance; label: "Accent colour"; Toggle {} }
                    SettingRow { section: appearance; label: "Rounded corners"; Toggle { on: true } }
                }
            }

            SectionFrame {
                objectName: "buttons"
                title: "Buttons"
                Layout.fillWidth: true
                Flow {
                    width: parent.width
                    spacing: 8
                    SmallButton { label: "Rescan"; icon: "icons/refresh-cw.svg" }
                    SmallButton { label: "Remove"; icon: "icons/trash-2.svg"; disabled: true }
                    DialogIconButton { label: "Import"; icon: "icons/download.svg" }
                    DialogIconButton { label: "Export"; icon: "icons/upload.svg"; disabled: true }
                    IconButton { icon: "icons/star.svg"; filled: true }
                    IconButton { icon: "icons/pin.svg"; disabled: true }
                    DialogButton { label: "Cancel" }
                    DialogButton { label: "Apply"; primary: true }
                    MenuButton { objectName: "sort-menu"; icon: "icons/list-ordered.svg"; label: "By title" }
                }
            }

            SectionFrame {
                title: "Window buttons"
                Layout.fillWidth: true
                Row {
                    spacing: 24
                    WindowButtons { objectName: "icon-look"; look: "icons"; closeOperation: () => {} }
                    WindowButtons {
                        objectName: "traffic-look"; look: "traffic"; spacing: 8
                        anchors.verticalCenter: parent.verticalCenter
                        closeOperation: () => {}
                    }
                }
            }

            SectionFrame {
                title: "Icon"
                Layout.fillWidth: true
                Row {
                    spacing: 8
                    SearchPicker {
                        id: iconPicker
                        objectName: "icon-picker"
                        pickerId: "custom-button-icon"
                        label: gallery.chosenIcon
                        emptyText: "No icon matches"
                        items: Choices.icons
                        current: gallery.chosenIcon
                        onChose: (v) => { gallery.chosenIcon = v; iconPicker.close() }
                    }
                    Icon { anchors.verticalCenter: parent.verticalCenter; path: gallery.chosenIcon; size: 16 }
                }
            }

            Item { Layout.fillHeight: true }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16
            spacing: 16

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 210
                DialogFrame {
                    objectName: "gallery-dialog"
                    bodyId: "gallery-dialog-body"
                    width: 420
                    maximumHeight: 210
                    Repeater {
                        model: 12
                        Text {
                            objectName: "dialog-line-" + index
                            width: parent.width
                            text: "Line " + (index + 1) + " of the prompt, long enough to need scrolling"
                            elide: Text.ElideRight
                            color: Theme.text
                            font.pixelSize: Theme.fontPx
                            height: 22
                        }
                    }
                    footer: Row {
                        spacing: 8
                        HintLine {
                            width: 200
                            anchors.verticalCenter: parent.verticalCenter
                            segments: [{ text: "Press" }, { key: "Enter" }, { text: "to apply" }]
                        }
                        DialogButton { label: "Later" }
                        DialogButton { label: "Start"; primary: true }
                    }
                }
            }

            Rectangle {
                id: wallBox
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.bgPanel
                radius: 6
                clip: true
                GridView {
                    id: wall
                    objectName: "emblem-wall"
                    x: 12
                    y: 12
                    // A line of cells is one spacing wider than its tiles.
                    width: gallery.wallColumns * cellWidth
                    height: parent.height - 12
                    interactive: false
                    cellWidth: gallery.wallLayout.tileWidth + 12
                    cellHeight: cellWidth
                    model: gallery.tileCount
                    delegate: NameTile {
                        objectName: "tile-" + index
                        width: gallery.wallLayout.tileWidth
                        height: width
                        radius: 6
                        name: "Genre " + index
                        Text {
                            anchors.left: parent.left
                            anchors.bottom: parent.bottom
                            anchors.margins: 8
                            text: "Genre " + index
                            color: Elements.emblemInk(parent.color)
                            font.pixelSize: Theme.fontPx
                        }
                    }
                }
                PanArea {
                    objectName: "wall-pan"
                    target: wall
                }
            }
        }
    }
}
