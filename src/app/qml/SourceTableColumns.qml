import QtQuick
import Zyv.Kit

// The widths of the sources table's number columns, shared by its head and
// its rows so they line up: each is as wide as its heading or a large
// figure in the language, whichever is wider, so the source's name keeps
// the rest of the line. A figure wider still widens only its own cell.
QtObject {
    property real pixelSize: Theme.fontPx * 0.75

    readonly property FontMetrics metrics: FontMetrics { font.pixelSize: pixelSize }
    function need(texts) {
        let w = 0
        for (let i = 0; i < texts.length; ++i) w = Math.max(w, metrics.advanceWidth(texts[i]))
        return Math.ceil(w)
    }
    readonly property real tracks: need([I18n.t("settings-library-folder-col-tracks"),
                                         I18n.decimal(88888, 0)])
    readonly property real albums: need([I18n.t("settings-library-folder-col-albums"),
                                         I18n.decimal(8888, 0)])
    readonly property real size: need([I18n.t("settings-library-folder-col-size"),
                                       I18n.bytes(888.8e3), I18n.bytes(888.8e6),
                                       I18n.bytes(888.8e9)])
    // The remove button, or a server's edit and remove buttons.
    readonly property real actions: 48
}
