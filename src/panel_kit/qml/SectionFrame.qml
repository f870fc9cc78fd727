import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// A titled section: a header of small muted text (an optional 12 px icon,
// the title, an optional element after it, an optional element at the far
// end) over a 1 px rule 4 px below, then the body 8 px further down. The
// title is the frame's id, so titles on one page must differ. The body's
// children take the frame's width.
Item {
    id: frame
    property string title
    property string icon
    property alias afterTitle: afterHolder.data
    property alias trailing: trailingHolder.data
    default property alias body: bodyHolder.data
    // The least width the far-end element can be drawn in (its widest
    // button, say); when the title leaves less than that beside it, the
    // element goes on a line of its own under the title.
    property real trailingMinWidth: 0
    readonly property real roomBeside: Math.max(0, header.width - titleRow.implicitWidth
                                                       - headerRow.columnSpacing)
    readonly property bool trailingBelow: trailingMinWidth > roomBeside
    // The width the far-end element may take; a row of buttons wider than
    // that wraps to it.
    readonly property real trailingRoom: trailingBelow ? header.width : roomBeside

    objectName: title
    Layout.fillWidth: true
    implicitWidth: Math.max(headerRow.implicitWidth, bodyHolder.implicitWidth)
    implicitHeight: header.height + 8 + bodyHolder.height

    Item {
        id: header
        objectName: "section-header"
        width: parent.width
        height: headerRow.implicitHeight + 5

        GridLayout {
            id: headerRow
            width: parent.width
            columns: frame.trailingBelow ? 1 : 2
            columnSpacing: 4
            rowSpacing: 4
            RowLayout {
                id: titleRow
                objectName: "section-title"
                spacing: 4
                Layout.fillWidth: true
                Icon {
                    objectName: "section-icon"
                    visible: frame.icon.length > 0
                    path: frame.icon
                    size: 12
                    color: Theme.textMuted
                }
                Text {
                    objectName: "section-title-text"
                    textFormat: Text.PlainText
                    text: frame.title
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Item {
                    id: afterHolder
                    visible: children.length > 0
                    Layout.preferredWidth: childrenRect.width
                    Layout.preferredHeight: childrenRect.height
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            Item {
                id: trailingHolder
                objectName: "section-trailing"
                visible: children.length > 0
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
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

    FillColumn {
        id: bodyHolder
        objectName: "section-frame-body"
        y: header.height + 8
        width: parent.width
    }
}
