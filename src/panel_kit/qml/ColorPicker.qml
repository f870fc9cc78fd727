import QtQuick
import QtQuick.Controls
import Zyv.Kit

// The kit's colour picker: a swatch that opens a popup with a field of
// saturation (across) and lightness (down), a hue strip and a hex field.
// Its state is hue, saturation and lightness rather than the colour itself,
// so the hue a user chose survives a trip through black, white or grey. A
// pick is reported as "#rrggbb"; a hex field emptied reports `cleared`,
// which each owner reads as "no colour of its own". The caller names it
// (objectName) and sets `color` from what it stores. The swatch is a tab
// stop like the kit's buttons: Enter or Space opens the popup.
FocusControl {
    id: picker
    property color color: Theme.accent
    property int size: 18
    readonly property bool open: popup !== null && popup.opened
    property Popup popup: null
    property real hue: 0
    property real saturation: 0
    property real lightness: 0
    // The field or the hue strip is held.
    property bool held: false
    signal picked(string hex)
    signal cleared()

    // The colour as the owner stores it ("#rrggbb"); Qt writes colours so.
    function hexOf(h, s, l) {
        return Qt.hsla(h, s, l, 1).toString()
    }
    function take(c) {
        // A grey has no hue of its own: the last one stays.
        if (c.hslHue >= 0) picker.hue = c.hslHue
        picker.saturation = c.hslSaturation
        picker.lightness = c.hslLightness
    }
    function report() {
        picker.picked(hexOf(picker.hue, picker.saturation, picker.lightness))
    }
    function clamp01(v) {
        return Math.max(0, Math.min(1, v))
    }
    function openPopup() {
        take(picker.color)
        if (!popup) popup = popupMaker.createObject(picker)
        popup.open()
    }

    implicitWidth: size
    implicitHeight: size
    ringRadius: 4
    onActivated: openPopup()
    // While the user drags, the owner's echo of each pick would round the
    // hue through RGB; the state follows the owner only when it is idle.
    onColorChanged: if (!held) take(color)
    Component.onCompleted: take(color)

    Rectangle {
        objectName: "color-swatch"
        anchors.fill: parent
        radius: 4
        color: picker.color
        border.width: 1
        border.color: picker.open ? Theme.accent : Theme.border
    }

    // Made at the first opening and kept: a page of swatches would
    // otherwise build every popup it never opens.
    Component {
        id: popupMaker
        Popup {
            y: picker.height + 4
            // Qt keeps a popup with margins inside its window.
            margins: 4
            padding: 8
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            // Focused while open, so Escape reaches it before anything behind.
            focus: true
            background: Rectangle {
                color: Theme.bgMenuRaw
                border.color: Theme.border
                radius: 6
            }
            contentItem: Column {
                objectName: "color-picker-popup"
                spacing: 8

                Rectangle {
                    objectName: "color-field"
                    width: 180
                    height: 120
                    radius: 2
                    // Across: grey to the hue at full saturation, at half
                    // lightness; down: white through it to black. HSL is linear
                    // in each of these, so the two layers draw it exactly.
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.hsla(picker.hue, 0, 0.5, 1) }
                        GradientStop { position: 1; color: Qt.hsla(picker.hue, 1, 0.5, 1) }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 2
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#ffffffff" }
                            GradientStop { position: 0.5; color: "#00808080" }
                            GradientStop { position: 1; color: "#ff000000" }
                        }
                    }
                    Rectangle {
                        objectName: "color-field-mark"
                        width: 10
                        height: 10
                        radius: 5
                        x: picker.saturation * parent.width - width / 2
                        y: (1 - picker.lightness) * parent.height - height / 2
                        color: "transparent"
                        border.width: 2
                        border.color: picker.lightness > 0.6 ? "#000000" : "#ffffff"
                    }
                    MouseArea {
                        id: field
                        anchors.fill: parent
                        onPressedChanged: picker.held = field.pressed || strip.pressed
                        function pick(mx, my) {
                            picker.saturation = picker.clamp01(mx / width)
                            picker.lightness = picker.clamp01(1 - my / height)
                            picker.report()
                        }
                        onPressed: (mouse) => pick(mouse.x, mouse.y)
                        onPositionChanged: (mouse) => { if (pressed) pick(mouse.x, mouse.y) }
                    }
                }

                Rectangle {
                    objectName: "color-hue"
                    width: 180
                    height: 12
                    radius: 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0 / 6; color: "#ff0000" }
                        GradientStop { position: 1 / 6; color: "#ffff00" }
                        GradientStop { position: 2 / 6; color: "#00ff00" }
                        GradientStop { position: 3 / 6; color: "#00ffff" }
                        GradientStop { position: 4 / 6; color: "#0000ff" }
                        GradientStop { position: 5 / 6; color: "#ff00ff" }
                        GradientStop { position: 6 / 6; color: "#ff0000" }
                    }
                    Rectangle {
                        objectName: "color-hue-mark"
                        width: 4
                        height: parent.height + 4
                        y: -2
                        x: picker.hue * parent.width - width / 2
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.textBright
                    }
                    MouseArea {
                        id: strip
                        anchors.fill: parent
                        onPressedChanged: picker.held = field.pressed || strip.pressed
                        function pick(mx) {
                            // 1 is the same hue as 0; keep the state below it.
                            picker.hue = Math.min(picker.clamp01(mx / width), 0.9999)
                            picker.report()
                        }
                        onPressed: (mouse) => pick(mouse.x)
                        onPositionChanged: (mouse) => { if (pressed) pick(mouse.x) }
                    }
                }

                Row {
                    spacing: 8
                    Rectangle {
                        objectName: "color-preview"
                        width: 22
                        height: 22
                        radius: 4
                        color: picker.hexOf(picker.hue, picker.saturation, picker.lightness)
                        border.width: 1
                        border.color: Theme.border
                    }
                    Rectangle {
                        width: 150
                        height: 22
                        radius: 4
                        color: Theme.bgInput
                        border.width: 1
                        border.color: hex.activeFocus ? Theme.accent : Theme.border
                        TextInput {
                            selectionColor: Theme.accent
                            selectedTextColor: Theme.textOnAccent
                            activeFocusOnTab: true
                            id: hex
                            objectName: "color-hex"
                            anchors.fill: parent
                            anchors.leftMargin: 6
                            anchors.rightMargin: 6
                            verticalAlignment: TextInput.AlignVCenter
                            color: Theme.text
                            selectByMouse: true
                            font.pixelSize: Theme.fontPx * 0.75
                            text: picker.hexOf(picker.hue, picker.saturation, picker.lightness)
                            onEditingFinished: {
                                const typed = text.trim()
                                const valid = /^#?([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$/.test(typed)
                                const shown = picker.hexOf(picker.hue, picker.saturation,
                                                           picker.lightness)
                                // The field shows the state again first: closing
                                // the popup takes the focus, which finishes the
                                // edit a second time, with nothing changed.
                                text = Qt.binding(() => picker.hexOf(picker.hue, picker.saturation,
                                                                     picker.lightness))
                                if (typed.toLowerCase() === shown) return
                                if (typed.length === 0) {
                                    picker.cleared()
                                    picker.popup.close()
                                } else if (valid) {
                                    picker.take(Qt.color(typed[0] === "#" ? typed : "#" + typed))
                                    picker.report()
                                }
                                // Anything else is not a colour and is dropped.
                            }
                        }
                    }
                }
            }
        }
    }
}
