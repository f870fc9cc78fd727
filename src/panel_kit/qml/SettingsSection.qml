import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// A titled section of a settings page. With a search, a title that matches
// lets every row through; otherwise each row shows only when its own texts
// match, and a section that admits no row is left out, header included.
// The title is the section's id, so titles on one page must differ.
ColumnLayout {
    id: section
    property string title
    property string icon
    property SettingsSearch search: null
    property alias afterTitle: afterHolder.data
    property alias trailing: trailingHolder.data
    default property alias rows: body.data

    // Read so that what depends on the search follows every change of it.
    readonly property string query: search ? search.query : ""
    readonly property bool titleMatches: query, !search || !search.active || search.matches([title])
    function admits(texts) {
        if (!search) return true
        return query, titleMatches || search.matches(texts)
    }
    // Rows admitted: rows and groups of rows report `rowCount`; other
    // children count as one.
    readonly property int rowCount: {
        let n = 0
        for (let i = 0; i < body.children.length; ++i) {
            const c = body.children[i]
            n += c.rowCount !== undefined ? c.rowCount : 1
        }
        return n
    }

    objectName: title
    visible: rowCount > 0
    spacing: 8
    Layout.fillWidth: true

    Item {
        objectName: "section-header"
        Layout.fillWidth: true
        implicitHeight: headerRow.implicitHeight + 5

        RowLayout {
            id: headerRow
            width: parent.width
            spacing: 4
            RowLayout {
                objectName: "section-title"
                spacing: 4
                Icon {
                    visible: section.icon.length > 0
                    path: section.icon
                    size: 12
                    color: Theme.textMuted
                }
                Text {
                    text: section.title
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Item {
                    id: afterHolder
                    visible: children.length > 0
                    Layout.preferredWidth: childrenRect.width
                    Layout.preferredHeight: childrenRect.height
                }
            }
            Item { Layout.fillWidth: true }
            Item {
                id: trailingHolder
                visible: children.length > 0
                Layout.preferredWidth: childrenRect.width
                Layout.preferredHeight: childrenRect.height
            }
        }
        Rectangle {
            objectName: "section-rule"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.border
        }
    }

    ColumnLayout {
        id: body
        objectName: "section-body"
        Layout.fillWidth: true
        spacing: 12
    }
}
