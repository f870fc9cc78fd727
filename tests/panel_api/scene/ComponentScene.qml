import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// A window of the shared components over a generated library: a search box
// writing the shared query, its filter chips, two lists that follow the
// query with rating and favourite cells, and the window's toasts.
Window {
    id: scene
    property SearchBoxModel box
    property SharedQuery shared
    property QueryFollower left
    property QueryFollower right
    property var library

    width: 1000
    height: 640
    color: Theme.bgRoot
    title: "components"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        SearchBox {
            objectName: "scene-search"
            box: scene.box
            Layout.preferredWidth: 360
        }
        FilterChips {
            query: scene.shared
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 12
            Repeater {
                model: [scene.left, scene.right]
                delegate: Rectangle {
                    required property int index
                    required property var modelData
                    objectName: "list-frame-" + index
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: 6
                    color: Theme.bgPanel
                    border.color: Theme.border
                    ListView {
                        objectName: "list-" + parent.index
                        anchors.fill: parent
                        anchors.margins: 6
                        clip: true
                        model: parent.modelData
                        delegate: Item {
                            id: row
                            required property string title
                            required property string artist
                            required property var trackId
                            required property int rating
                            objectName: "row-" + trackId
                            width: ListView.view.width
                            height: 26
                            HoverHandler { id: rowHover }
                            Rectangle {
                                anchors.fill: parent
                                radius: 4
                                color: rowHover.hovered ? Theme.bgControlHover : "transparent"
                            }
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 6
                                anchors.rightMargin: 6
                                spacing: 8
                                Text {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 2
                                    elide: Text.ElideRight
                                    text: row.title
                                    color: Theme.text
                                    font.pixelSize: Theme.fontPx * 0.8125
                                }
                                Text {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    elide: Text.ElideRight
                                    text: row.artist
                                    color: Theme.textSecondary
                                    font.pixelSize: Theme.fontPx * 0.8125
                                }
                                RatingCell {
                                    library: scene.library
                                    trackId: row.trackId
                                    rating: row.rating
                                    rowHovered: rowHover.hovered
                                }
                                FavouriteCell {
                                    library: scene.library
                                    trackId: row.trackId
                                    rowHovered: rowHover.hovered
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    ToastStackView {
        anchors.fill: parent
    }
}
