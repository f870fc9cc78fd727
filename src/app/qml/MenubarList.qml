import QtQuick
import Zyv.Kit

// One popup level of the menubar: a framed column of rows drawn from the
// controller's row maps. Rows act on the press of the left button.
Rectangle {
    id: list
    required property var controller
    required property int level
    property var rows: []
    property string caption: ""
    // Read from the rows, not from the text's own visibility, which stays
    // false while the list is hidden: a list measured before it shows
    // would leave its caption no room.
    readonly property bool captionShown: rows.length === 0 && caption.length > 0
    property real minimumWidth: 180
    property real maxHeight: 400
    readonly property alias rowItems: repeater

    // The widest row's natural width and the rows' height, summed as they
    // are made: rows fill the list, so the column's own width would only echo
    // it, and a binding over the rows would keep the sizes of a list shown
    // before.
    property real naturalWidth: 0
    property real naturalHeight: 0
    function measure() {
        let widest = captionShown ? captionText.implicitWidth : 0
        let tall = captionShown ? captionText.implicitHeight : 0
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            if (!item) continue
            widest = Math.max(widest, item.implicitWidth)
            tall += item.implicitHeight
        }
        naturalWidth = widest
        naturalHeight = tall
    }
    onCaptionShownChanged: measure()
    onCaptionChanged: measure()
    // Held inside the window the popups stand over: a longer row's label is
    // cut short. Before it has a place it keeps its own width.
    width: Kit.menuWidth(naturalWidth + 2 * border.width, minimumWidth,
                         parent && parent.width > 0 ? parent.width : Infinity)
    height: Math.min(maxHeight, naturalHeight + 8)
    color: Theme.bgMenuRaw
    border.color: Theme.borderLight
    border.width: 1

    KitShadow {
        radius: 2
        z: -1
    }

    // The row's top in the parent's coordinates; read in bindings, so
    // every position it depends on is a property.
    function rowY(index) {
        const item = repeater.itemAt(index)
        return item ? list.y + 4 + item.y - flick.contentY : list.y
    }

    // The keyboard's row is scrolled into view; a list opens at its top.
    function showHighlight() {
        for (let i = 0; i < rows.length; ++i) {
            if (!rows[i].highlighted) continue
            const item = repeater.itemAt(i)
            if (!item) return
            if (item.y < flick.contentY)
                flick.contentY = item.y
            else if (item.y + item.height > flick.contentY + flick.height)
                flick.contentY = item.y + item.height - flick.height
            return
        }
    }
    onRowsChanged: Qt.callLater(showHighlight)
    // What the list was opened from (a menu, an opener row): a list opened
    // from another starts at its top although it kept its rows.
    property var openedFrom: null
    onOpenedFromChanged: flick.contentY = 0
    // A row read past the end while the count catches up with new rows.
    readonly property var noRow: ({ kind: "action", label: "", icon: "", hint: "", trail: "",
                                    trailFaint: false, tooltip: "", checked: false,
                                    enabled: false, badge: false, submenuWidth: 180,
                                    objectName: "", highlighted: false, open: false })
    onVisibleChanged: {
        if (!visible) flick.contentY = 0
        reportBounds()
    }

    // The window-wide press watch reads where the open popups stand: a
    // press on one is the row's to act on.
    function reportBounds() {
        if (!visible) {
            controller.popupPlaced(level, Qt.rect(0, 0, 0, 0))
            return
        }
        const at = mapToItem(null, 0, 0)
        controller.popupPlaced(level, Qt.rect(at.x, at.y, width, height))
    }
    onXChanged: reportBounds()
    onYChanged: reportBounds()
    onWidthChanged: reportBounds()
    onHeightChanged: reportBounds()

    Flickable {
        id: flick
        objectName: "menu-scroll"
        anchors.fill: parent
        clip: true
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        // Inside the side borders: a highlighted row leaves them drawn.
        anchors.leftMargin: list.border.width
        anchors.rightMargin: list.border.width
        contentHeight: list.naturalHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: flick.width
            // Rows just made stand where they are drawn only now.
            onPositioningComplete: list.showHighlight()
            Text {
                id: captionText
                textFormat: Text.PlainText
                visible: list.captionShown
                objectName: "menu-caption"
                leftPadding: 12
                rightPadding: 12
                topPadding: 4
                bottomPadding: 4
                text: list.caption
                color: Theme.textMuted
                font.pixelSize: Theme.fontPx * 0.875
            }
            Repeater {
                id: repeater
                // By count: a refresh of the same number of rows (a move of
                // the keys' highlight) updates the rows in place. Rows made
                // anew would empty the list for a moment and throw a
                // scrolled list back to its top.
                model: list.rows.length
                onItemAdded: list.measure()
                onItemRemoved: list.measure()
                delegate: Item {
                    id: row
                    required property int index
                    readonly property var modelData: list.rows[index] ?? list.noRow
                    readonly property bool heading: modelData.kind === "heading"
                    objectName: heading ? "" : modelData.objectName
                    width: column.width
                    // With the label whole, by what the row holds (a list is
                    // measured before it shows), so that a label cut short
                    // does not shrink it.
                    readonly property bool hasIcon: modelData.icon.length > 0
                    implicitWidth: label.implicitWidth + (hasIcon ? leadIcon.width + parts.spacing : 0)
                                   + 24 + (ends.implicitWidth > 0 ? ends.implicitWidth + 24 : 0)
                    implicitHeight: heading ? headingText.implicitHeight + 9 : 28
                    // A row updated in place may change size.
                    onImplicitWidthChanged: list.measure()
                    onImplicitHeightChanged: list.measure()
                    opacity: modelData.enabled ? 1 : 0.5

                    Rectangle {
                        visible: !row.heading
                        anchors.fill: parent
                        // The theme's own solid colour: a translucent window
                        // must not thin the row the pointer or keys are on.
                        color: row.modelData.highlighted || row.modelData.open
                               || (mouse.containsMouse && row.modelData.enabled)
                               ? Theme.bgControlHoverRaw : "transparent"
                    }
                    // A heading: a line on top, the caption below it.
                    Rectangle {
                        visible: row.heading
                        y: 4
                        width: parent.width
                        height: 1
                        color: Theme.border
                    }
                    Text {
                        id: headingText
                        textFormat: Text.PlainText
                        visible: row.heading
                        x: 12
                        y: 8
                        text: row.modelData.label
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    Row {
                        id: parts
                        visible: !row.heading
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Icon {
                            id: leadIcon
                            anchors.verticalCenter: parent.verticalCenter
                            path: row.modelData.icon
                            size: Theme.fontPx * 0.875
                            color: Theme.textMuted
                            visible: row.hasIcon
                        }
                        Text {
                            id: label
                            objectName: "label"
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            // Cut short with an ellipsis in a list held to the
                            // window's width.
                            width: Math.max(0, Math.min(implicitWidth,
                                                        row.width - (row.implicitWidth - implicitWidth)))
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: row.modelData.label
                            color: Theme.text
                            font.pixelSize: Theme.fontPx * 0.875
                        }
                    }
                    Row {
                        id: ends
                        visible: !row.heading
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        // The hint, the check and the badge each stand clear
                        // of what comes before them.
                        spacing: 24
                        Text {
                            objectName: "hint"
                            textFormat: Text.PlainText
                            visible: text.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.hint.length > 0 ? row.modelData.hint : row.modelData.trail
                            color: row.modelData.hint.length === 0 && row.modelData.trailFaint === true
                                   ? Theme.textFaint : Theme.textMuted
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                        Icon {
                            objectName: "check"
                            visible: row.modelData.checked
                            anchors.verticalCenter: parent.verticalCenter
                            path: "icons/check.svg"
                            size: Theme.fontPx * 0.75
                            color: Theme.text
                        }
                        Icon {
                            visible: row.modelData.badge
                            anchors.verticalCenter: parent.verticalCenter
                            path: "icons/audio-waveform.svg"
                            size: Theme.fontPx * 0.75
                            color: Theme.textFaint
                        }
                        Icon {
                            visible: row.modelData.kind === "submenu"
                            anchors.verticalCenter: parent.verticalCenter
                            path: "icons/chevron-right.svg"
                            size: Theme.fontPx * 0.75
                            color: Theme.textMuted
                        }
                    }
                    // Rows made when the count changes stand stacked at
                    // the top until the column places them: a row takes the
                    // pointer only once it stands where it is drawn, else
                    // resting on the first row opened the last one's submenu.
                    property bool placed: index === 0
                    onYChanged: placed = true
                    MouseArea {
                        id: mouse
                        anchors.fill: parent
                        enabled: !row.heading && row.placed
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton
                        onEntered: list.controller.rowHovered(list.level, row.index)
                        onPressed: list.controller.rowPressed(list.level, row.index)
                    }
                    Tooltip {
                        text: row.modelData.tooltip
                        tipId: ""
                        inMenu: true
                    }
                }
            }
        }
    }
}
