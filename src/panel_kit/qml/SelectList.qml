import QtQuick
import QtQuick.Templates as T
import Zyv.Kit

// The open list of a drop-down that lists its own choices (SelectButton's
// `choices`): one 24 px row per choice, the current one checked, under the
// field and never past the window's edges (shifted in from them; a list
// taller than the window scrolls). A label longer than the list ends in an
// ellipsis. While open it holds the keys as the kit's menus do: Up and Down
// move the highlight round the list, Home and End go to its ends, Enter or
// Space chooses, Escape closes; the keys go back to the field on closing.
KitPopup {
    id: list
    // The drop-down it opens from (the popup's parent).
    property Item field: null
    property var choices: []
    property var current
    property int highlighted: -1
    signal chose(var value)

    readonly property var shownIn: field ? field.Window.window : null
    // Clear of the window's edges; Qt shifts the list in by this much.
    margins: 8
    padding: 4
    y: field ? field.height + 2 : 0
    width: Math.min(Math.max(field ? field.width : 0, 180),
                    shownIn ? shownIn.width - 2 * margins : 180)
    focus: true
    closePolicy: T.Popup.CloseOnPressOutsideParent

    function indexOfCurrent() {
        for (let i = 0; i < choices.length; ++i)
            if (choices[i].value === current) return i
        return -1
    }
    function step(delta) {
        const n = choices.length
        if (n === 0) return
        const from = highlighted >= 0 ? highlighted : delta > 0 ? -1 : n
        highlighted = ((from + delta) % n + n) % n
        rows.positionViewAtIndex(highlighted, ListView.Contain)
    }
    function choose(index) {
        if (index < 0 || index >= choices.length) return
        const value = choices[index].value
        close()
        chose(value)
    }

    onAboutToShow: {
        highlighted = indexOfCurrent()
        rows.positionViewAtIndex(Math.max(0, highlighted), ListView.Contain)
    }
    onOpened: rows.forceActiveFocus()
    // The keys come back to the field unless the close gave them elsewhere
    // (a press on another control).
    onClosed: {
        const w = shownIn
        if (field && w && (!w.activeFocusItem || w.activeFocusItem === w.contentItem
                           || list.contentItem.activeFocus))
            field.forceActiveFocus()
    }
    // Tooltips elsewhere stand aside while it is open, as for a menu.
    onVisibleChanged: OpenMenus.track(list, visible)
    Component.onDestruction: OpenMenus.track(list, false)

    background: Rectangle {
        objectName: "select-list-background"
        color: Theme.bgMenuRaw
        border.color: Theme.border
        border.width: 1
        radius: 6
    }

    contentItem: ListView {
        id: rows
        objectName: "select-list-rows"
        implicitHeight: list.choices.length * 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        model: list.choices
        KeyContext.context: "MenuNav"

        Keys.onPressed: (event) => {
            // Chords with Control, Alt or Super are the window's.
            if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) {
                event.accepted = false
                return
            }
            event.accepted = true
            switch (event.key) {
            case Qt.Key_Up: list.step(-1); break
            case Qt.Key_Down: list.step(1); break
            case Qt.Key_Home: list.highlighted = -1; list.step(1); break
            case Qt.Key_End: list.highlighted = -1; list.step(-1); break
            case Qt.Key_Escape: list.close(); break
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Space: list.choose(list.highlighted); break
            }
        }

        delegate: Item {
            id: row
            required property int index
            required property var modelData
            objectName: list.field ? list.field.objectName + "-choice-" + index : ""
            width: rows.width
            height: 24
            Rectangle {
                objectName: "highlight"
                anchors.fill: parent
                radius: 4
                color: row.index === list.highlighted ? Theme.bgMenuHover : "transparent"
            }
            Icon {
                objectName: "check"
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                visible: row.modelData.value === list.current
                path: "icons/check.svg"
                size: 12
                color: Theme.text
            }
            Text {
                objectName: "label"
                textFormat: Text.PlainText
                x: 22
                width: row.width - x - 6
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.label
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.text
                font.pixelSize: Theme.fontPx * 0.75
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: list.highlighted = row.index
                onClicked: list.choose(row.index)
            }
        }
    }
}
