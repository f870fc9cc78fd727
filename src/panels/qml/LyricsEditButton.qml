import QtQuick
import Zyv.Kit

// The pencil after the lyrics panel's title: shown while the followed track
// has lyrics; opens them in the lyrics editor.
IconButton {
    property var panel
    objectName: "lyrics-edit-button"
    icon: "icons/pencil.svg"
    visible: !!panel && panel.hasLyrics
    onActivated: panel.editLyrics()
}
