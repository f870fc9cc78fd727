import QtQuick
import Zyv.Kit

// One of the tiles' canvas scroll bars. The canvas scrolls through its tiles
// record, not a Flickable, so the dock gives the lengths and the offset and
// takes `scrollRequested` back; having no moving state of its own, a change of
// the offset counts as moving for a moment.
KitScrollTrack {
    id: bar
    autoHide: false
    onOffsetChanged: if (autoHide) { moving = true; settle.restart() }
    Timer { id: settle; interval: 450; onTriggered: bar.moving = false }
}
