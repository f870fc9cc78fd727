import QtQuick
import Zyv.Kit

// The trigger of a picker's drop-down: 190 × 22 px, the caption cut with "…"
// and a chevron at the right end, muted while it is a placeholder. A tab
// stop like every control: a press, Enter or Space emit `pressed`, on which
// the caller, who names it, opens its menu. Disabled, it shows at half
// opacity and takes no presses.
FocusControl {
    id: button
    property string caption
    property bool placeholder: false
    // The caption's size: the small text of a settings row unless the
    // caller's rows are in another.
    property real fontPx: Theme.fontPx * 0.75
    signal pressed()

    implicitWidth: 190
    implicitHeight: 22
    opacity: dimmed ? 0.5 : 1

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 6
        color: !button.dimmed && button.hovered ? Theme.bgControlHover : Theme.bgControl
    }
    Text {
        objectName: "picker-caption"
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: chevron.left
        anchors.leftMargin: 8
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: button.caption
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        color: button.placeholder ? Theme.textMuted : Theme.text
        font.pixelSize: button.fontPx
    }
    Icon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        path: "icons/chevron-down.svg"
        size: 10
        color: Theme.textMuted
    }
    onActivated: button.pressed()
}
