import QtQuick
import Zyv.Kit
import Zyv.Panels

// The lyrics panel: a note without a track, a spinner while loading, the
// empty face with its search button, a plain sheet, or the synced sheet
// whose lines the panel dims, fades and fills; only the lines near the view
// are built, the rest are boxes of their measured height. Frames run only
// while the panel says something moves and the view shows.
Rectangle {
    id: view
    property var panel
    objectName: "lyrics-panel"
    color: Theme.ground(Theme.bgRoot)
    clip: true

    readonly property string face: panel ? panel.face : ""
    readonly property real textPx: panel ? panel.fontSize : 18
    readonly property real lineH: panel ? panel.lineHeight : 34
    readonly property int align: panel ? panel.alignment : 1
    readonly property int textAlign: align === 0 ? Text.AlignLeft
                                   : align === 2 ? Text.AlignRight : Text.AlignHCenter
    readonly property string family: panel && panel.fontFamily !== "" ? panel.fontFamily
                                                                       : Qt.application.font.family
    readonly property int weight: panel && panel.bold ? 700 : Font.Normal
    readonly property color unsung: panel ? panel.unsungColor(Theme.textBright, Theme.textFaint)
                                          : Theme.textFaint

    FrameAnimation {
        running: !!view.panel && view.panel.animating && view.visible && view.face === "synced"
        onTriggered: view.panel.frame()
    }

    Connections {
        target: view.panel
        function onSheetSerialChanged() { sheet.contentY = 0 }
    }

    // No track, or loading.
    Item {
        anchors.fill: parent
        anchors.margins: 12
        visible: view.face === "none" || view.face === "loading"
        Text {
            objectName: "lyrics-no-track"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: view.face === "none"
            text: view.panel ? view.panel.notice : ""
            color: Theme.textFaint
            font.pixelSize: Theme.fontPx
            font.family: view.family
            font.weight: view.weight
        }
        Loader {
            objectName: "lyrics-loading"
            anchors.centerIn: parent
            active: view.face === "loading" && view.visible
            sourceComponent: Spinner {
                size: 16
                color: Theme.text
            }
        }
    }

    // The empty face: the notice or the song's name, and the search button;
    // in a row when the face is low.
    Item {
        id: emptyFace
        objectName: "lyrics-empty"
        anchors.fill: parent
        visible: view.face === "empty"
        onWidthChanged: report()
        onHeightChanged: report()
        onVisibleChanged: report()
        function report() { if (visible && view.panel) view.panel.faceSize(width, height) }
        Grid {
            id: faceItems
            readonly property real room: emptyFace.width - 24
            columns: view.panel && view.panel.faceInRow ? 2 : 1
            spacing: 8
            horizontalItemAlignment: view.align === 0 ? Grid.AlignLeft
                                   : view.align === 2 ? Grid.AlignRight : Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter
            x: 12 + (view.align === 0 ? 0 : view.align === 2 ? room - width : (room - width) / 2)
            y: (emptyFace.height - height) / 2
            Text {
                objectName: "lyrics-notice"
                textFormat: Text.PlainText
                text: view.panel ? view.panel.notice : ""
                color: view.panel && view.panel.noticeIsName ? Theme.textBright : Theme.textFaint
                font.pixelSize: Theme.fontPx
                font.family: view.family
                font.weight: view.weight
                elide: Text.ElideRight
                width: Math.min(implicitWidth, faceItems.room)
            }
            SmallButton {
                objectName: "lyrics-face-button"
                visible: !!view.panel && view.panel.buttonShown
                label: view.panel ? view.panel.buttonLabel : ""
                icon: view.panel ? view.panel.buttonIcon : ""
                onActivated: view.panel.buttonClicked()
            }
        }
    }

    // The plain sheet, with the song's name pinned above when asked.
    Column {
        anchors.fill: parent
        visible: view.face === "plain"
        Text {
            id: pinned
            objectName: "lyrics-pinned-title"
            textFormat: Text.PlainText
            visible: text !== ""
            width: parent.width
            topPadding: 12; leftPadding: 12; rightPadding: 12; bottomPadding: 8
            text: view.panel ? view.panel.pinnedTitle : ""
            color: Theme.textBright
            font.pixelSize: view.textPx
            font.family: view.family
            font.weight: view.weight
            horizontalAlignment: view.textAlign
            elide: Text.ElideRight
        }
        KitScrollBar { flickable: sheet }
        Flickable {
            id: sheet
            objectName: "lyrics-sheet"
            width: parent.width
            height: parent.height - (pinned.visible ? pinned.height : 0)
            contentHeight: Math.max(height, plainColumn.height)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
                        Column {
                id: plainColumn
                width: sheet.width
                y: Math.max(0, (sheet.height - height) / 2)
                padding: 12
                Repeater {
                    model: view.panel ? view.panel.plainLines : []
                    delegate: Item {
                        required property string modelData
                        required property int index
                        width: plainColumn.width - 24
                        height: modelData === "" ? view.lineH / 2 : plainText.height
                        Text {
                            id: plainText
                            objectName: "lyrics-plain-line-" + parent.index
                            textFormat: Text.PlainText
                            visible: parent.modelData !== ""
                            width: parent.width
                            text: parent.modelData
                            color: Theme.text
                            font.pixelSize: view.textPx
                            font.family: view.family
                            font.weight: view.weight
                            lineHeight: view.lineH
                            lineHeightMode: Text.FixedHeight
                            wrapMode: Text.Wrap
                            horizontalAlignment: view.textAlign
                        }
                    }
                }
            }
        }
    }

    // The synced sheet.
    Flickable {
        id: lines
        objectName: "lyrics-lines"
        anchors.fill: parent
        visible: view.face === "synced"
        contentHeight: linesColumn.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onWidthChanged: if (view.panel) view.panel.setViewport(width, height)
        onHeightChanged: if (view.panel) view.panel.setViewport(width, height)
        Component.onCompleted: {
            if (view.panel) view.panel.setViewport(width, height)
            showPanelScroll()
        }
        // A hand scroll (a drag, a flick, the wheel) tells the panel where the
        // sheet is; the panel's glide takes the sheet back from it.
        onContentYChanged: if ((moving || dragging) && view.panel) view.panel.scrolledTo(contentY)
        // The panel's position is shown whenever it moves away from the
        // sheet's, held only while a hand drags: a wheel movement in the real
        // window may never report its end, so `moving` cannot gate it. A shorter content for a
        // moment (a line rebuilt) clamps the position; the panel's stays.
        function showPanelScroll() {
            if (!view.panel || dragging) return
            const y = view.panel.linesScroll
            if (y === contentY) return
            if (flicking) cancelFlick()
            contentY = y
        }
        onContentHeightChanged: showPanelScroll()
        onDraggingChanged: showPanelScroll()
        Connections {
            target: view.panel
            function onMoved() { lines.showPanelScroll() }
        }
        // Following the song, the wheel steps through the lines.
        WheelHandler {
            enabled: !!view.panel && view.panel.wheelSeeks
            onWheel: (event) => view.panel.wheel(event.pixelDelta.y, event.angleDelta.y)
        }

        Column {
            id: linesColumn
            width: lines.width
            Item { width: 1; height: view.panel ? view.panel.endPad : 0 }
            Repeater {
                model: view.panel ? view.panel.lines : null
                delegate: Item {
                    id: row
                    required property int index
                    required property string lineText
                    required property real lineOpacity
                    required property real lineHeight
                    required property bool lineActive
                    required property bool lineBuilt
                    required property bool lineSeekable
                    objectName: "lyrics-line-" + index
                    width: linesColumn.width
                    height: !lineBuilt ? lineHeight
                          : view.panel.wrapLines ? Math.max(view.lineH, content.implicitHeight)
                          : view.lineH
                    opacity: lineActive ? view.panel.activeOpacity : lineOpacity
                    onHeightChanged: if (lineBuilt) view.panel.lineMeasured(index, height)
                    onLineBuiltChanged: if (lineBuilt) view.panel.lineMeasured(index, height)
                    Component.onCompleted: if (lineBuilt) view.panel.lineMeasured(index, height)
                    clip: !view.panel.wrapLines

                    Loader {
                        id: content
                        active: row.lineBuilt
                        width: row.width
                        anchors.verticalCenter: parent.verticalCenter
                        sourceComponent: row.lineActive && view.panel.wordMode === 2 ? builtWords
                                                                                     : lineText
                    }
                    Component {
                        id: lineText
                        Text {
                            width: row.width
                            readonly property bool filled: row.lineActive
                                                           && view.panel.wordMode === 1
                            text: filled ? "<font color=\"" + Theme.textBright + "\">"
                                           + view.panel.sungText + "</font><font color=\""
                                           + view.unsung + "\">" + view.panel.unsungText + "</font>"
                                         : row.lineText
                            textFormat: filled ? Text.StyledText : Text.PlainText
                            color: row.lineActive ? Theme.textBright : Theme.textFaint
                            font.pixelSize: view.textPx
                            font.family: view.family
                            font.weight: view.weight
                            lineHeight: view.lineH
                            lineHeightMode: Text.FixedHeight
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: view.textAlign
                            wrapMode: view.panel.wrapLines ? Text.Wrap : Text.NoWrap
                            maximumLineCount: view.panel.wrapLines ? 1000 : 1
                            elide: view.panel.wrapLines ? Text.ElideNone : Text.ElideRight
                        }
                    }
                    Component {
                        id: builtWords
                        Item {
                            width: row.width
                            implicitHeight: fits ? view.lineH : wrapped.height
                            readonly property bool fits: oneRow.implicitWidth <= width
                            Row {
                                id: oneRow
                                visible: parent.fits
                                height: view.lineH
                                x: view.align === 0 ? 0 : view.align === 2 ? parent.width - width
                                                                            : (parent.width - width) / 2
                                Repeater { model: view.panel.wordTexts; delegate: word }
                            }
                            Flow {
                                id: wrapped
                                visible: !parent.fits
                                width: parent.width
                                Repeater { model: parent.visible ? view.panel.wordTexts : []; delegate: word }
                            }
                        }
                    }
                    Component {
                        id: word
                        Text {
                            textFormat: Text.PlainText
                            required property int index
                            required property string modelData
                            readonly property real reveal: view.panel.wordReveals.length > index
                                                           ? view.panel.wordReveals[index] : 0
                            objectName: "lyrics-word-" + index
                            text: modelData
                            height: view.lineH
                            verticalAlignment: Text.AlignVCenter
                            color: Theme.textBright
                            font.pixelSize: view.textPx
                            font.family: view.family
                            font.weight: view.weight
                            opacity: reveal
                            transform: Translate { y: (1 - reveal) * 0.35 * view.textPx }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: row.lineSeekable
                        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: view.panel.clickLine(row.index)
                    }
                }
            }
            Item { width: 1; height: view.panel ? view.panel.endPad : 0 }
        }
    }
}
