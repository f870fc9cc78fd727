import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Dialogs.quickimpl as DialogsQuickImpl
import Zyv.Kit

// The rows of Qt's own file and folder dialogs, in the program's type and
// words: a name, then a file's size and the date it changed as the program
// writes them in the language. Each row reads its own entry of the list, so
// a row made late, or used again for another file, shows that file. Its
// owner sets the dialog and the items Tab leaves a row for, and gives `row`
// to the dialog's list.
QtObject {
    id: rows

    property var dialog
    // The folder dialog's rows: folders only, named "folderDialogDelegateN"
    // as Qt's are.
    property bool folders: false
    property Item tabBefore
    property Item tabAfter

    // A crumb of the path bar: its folder's name as it is spelt. Qt's own
    // crumb takes a name holding markup for markup, and one naming an image
    // brings the program down.
    property Component crumb: Component {
        Button {
            id: crumb

            required property int index
            required property string folderName

            objectName: "folder-crumb-" + index
            text: folderName
            flat: true
            contentItem: Text {
                objectName: "folder-crumb-text"
                textFormat: Text.PlainText
                text: crumb.folderName
                font: crumb.font
                color: crumb.visualFocus ? crumb.palette.highlight : crumb.palette.windowText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }

            // Short folder names need no button of the style's 100 px.
            Binding {
                target: crumb.background
                property: "implicitWidth"
                value: 40
            }
        }
    }

    property Component row: Component {
        DialogsQuickImpl.FileDialogDelegate {
            id: entry

            required property int index
            required property string fileName
            required property url fileUrl
            required property real fileSize
            required property date fileModified
            required property bool fileIsDir

            // The rows can outlive `rows` for a moment as the dialog goes.
            readonly property bool folderRows: !!rows && rows.folders
            readonly property color ink: highlighted ? Theme.textBright : Theme.text
            readonly property color detailInk: highlighted ? Theme.textBright : Theme.textSecondary
            // The picked row's ground: the selection tint of the program's lists.
            readonly property color pickedGround: Qt.rgba(Theme.accent.r, Theme.accent.g,
                                                          Theme.accent.b, 38 / 255)

            objectName: (folderRows ? "folderDialogDelegate" : "fileDialogDelegate") + index
            width: ListView.view ? ListView.view.width : implicitWidth
            highlighted: ListView.isCurrentItem
            dialog: rows ? rows.dialog : null
            file: fileUrl
            font.pixelSize: Theme.fontPx
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: Math.max(Math.round(Theme.fontPx * 2),
                                     implicitContentHeight + topPadding + bottomPadding)
            leftPadding: 12
            rightPadding: 12
            topPadding: 2
            bottomPadding: 2
            spacing: 8

            KeyNavigation.backtab: rows ? rows.tabBefore : null
            KeyNavigation.tab: rows ? rows.tabAfter : null

            // Columns of one width in every row, the widest texts they take:
            // a large size and a date with broad digits.
            TextMetrics {
                id: sizeRoom
                font: entry.font
                text: I18n.bytes(888800000)
            }
            TextMetrics {
                id: dateRoom
                font: entry.font
                text: I18n.dateTime(new Date(2088, 11, 28, 20, 58))
            }

            // One line of columns where the name keeps most of the row;
            // in a narrow dialog the size and date go under the name.
            contentItem: Item {
                id: cells

                readonly property real nameX: 16 + entry.spacing
                readonly property real gap: 12
                readonly property real sizeWidth: entry.folderRows ? 0 : Math.ceil(sizeRoom.advanceWidth)
                readonly property real dateWidth: Math.ceil(Math.max(dateRoom.advanceWidth, date.implicitWidth))
                readonly property real detailsWidth: (entry.folderRows ? 0 : sizeWidth + gap) + dateWidth
                readonly property bool stacked: width - nameX - gap - detailsWidth < 0.4 * width
                readonly property real firstLine: Math.round((height - implicitHeight) / 2)

                implicitWidth: nameX + name.implicitWidth + gap + detailsWidth
                implicitHeight: stacked ? name.implicitHeight + date.implicitHeight
                                        : Math.max(name.implicitHeight, date.implicitHeight)

                IconImage {
                    y: cells.firstLine + Math.round((name.height - height) / 2)
                    width: 16
                    height: 16
                    source: "qrc:/qt-project.org/imports/QtQuick/Dialogs/quickimpl/images/"
                            + (entry.fileIsDir ? "folder" : "file") + "-icon-round.png"
                    sourceSize: Qt.size(16, 16)
                    color: entry.ink
                }
                Text {
                    id: name
                    objectName: "file-row-name"
                    textFormat: Text.PlainText
                    x: cells.nameX
                    y: cells.firstLine
                    width: Math.max(0, (cells.stacked ? cells.width : cells.width - cells.gap - cells.detailsWidth) - x)
                    text: entry.fileName
                    font: entry.font
                    color: entry.ink
                    elide: Text.ElideRight
                }
                Text {
                    id: size
                    objectName: "file-row-size"
                    textFormat: Text.PlainText
                    visible: !entry.folderRows
                    x: cells.stacked ? cells.nameX : cells.width - cells.detailsWidth
                    y: cells.stacked ? cells.firstLine + name.height : cells.firstLine
                    width: cells.stacked ? Math.min(implicitWidth, Math.max(0, cells.width - x)) : cells.sizeWidth
                    text: entry.fileIsDir ? "" : I18n.bytes(entry.fileSize)
                    font: entry.font
                    color: entry.detailInk
                    horizontalAlignment: cells.stacked ? Text.AlignLeft : Text.AlignRight
                    elide: Text.ElideRight
                }
                Text {
                    id: date
                    objectName: "file-row-date"
                    textFormat: Text.PlainText
                    x: !cells.stacked ? cells.width - cells.dateWidth
                       : size.visible && size.text.length > 0 ? size.x + size.width + cells.gap
                       : cells.nameX
                    y: cells.stacked ? cells.firstLine + name.height : cells.firstLine
                    width: cells.stacked ? Math.max(0, cells.width - x) : cells.dateWidth
                    text: I18n.dateTime(entry.fileModified)
                    font: entry.font
                    color: entry.detailInk
                    horizontalAlignment: cells.stacked ? Text.AlignLeft : Text.AlignRight
                    elide: Text.ElideRight
                }
            }

            background: Rectangle {
                objectName: "file-row-ground"
                visible: entry.down || entry.highlighted || entry.visualFocus
                color: entry.highlighted ? entry.pickedGround
                                         : Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.08)
            }
        }
    }
}
