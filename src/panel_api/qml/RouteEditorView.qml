import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The routes that feed a shader's sixteen slots, one block per route; a
// note while there is none, and one when every slot is taken.
FillColumn {
    id: list
    property RouteEditor editor
    // Off where the page says itself what an empty route list does.
    property bool emptyNoteShown: true

    objectName: "route-editor"
    spacing: 12

    Text {
        objectName: "route-editor-empty"
        textFormat: Text.PlainText
        visible: list.emptyNoteShown && list.editor !== null && list.editor.routeCount === 0
        text: list.editor ? list.editor.emptyNote : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }
    Repeater {
        model: list.editor ? list.editor.routeCount : 0
        delegate: SlotRouteRow {
            required property int index
            editor: list.editor
            routeIndex: index
        }
    }
    Text {
        objectName: "route-editor-full"
        textFormat: Text.PlainText
        visible: list.editor !== null && list.editor.fullNote.length > 0
        text: list.editor ? list.editor.fullNote : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontPx * 0.75
        wrapMode: Text.Wrap
    }
}
