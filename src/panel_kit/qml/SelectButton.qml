import QtQuick
import Zyv.Kit

// A drop-down as its owner places it: the select field, inside the tab stop
// that the drop-down's popup owns, named by the caller as the field would
// be. A press on the field, or a bare Enter or Space while it has the focus,
// reports `pressed` to the owner, which opens or closes its popup; a pointer
// press takes the focus too, so the popup hands it back here when it
// closes. Given `choices` ([{value, label}]) it lists them itself instead
// (SelectList, made at the first opening) with the entry of `value`
// checked, and reports the one chosen through `chose`. Disabled, it shows at
// half opacity, is no tab stop and reports nothing.
FocusControl {
    id: control
    property alias label: field.label
    property alias muted: field.muted
    // Drawn open: while its own list is open, or as the owner of a popup says.
    property bool selected: opened
    property alias textColor: field.textColor
    property var choices: []
    property var value
    readonly property alias field: field
    readonly property bool opened: listLoader.item !== null && listLoader.item.visible
    signal pressed()
    signal chose(var value)

    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight
    opacity: dimmed ? 0.5 : 1
    onActivated: control.report()

    function report() {
        if (control.choices.length === 0) {
            control.pressed()
            return
        }
        if (control.opened) {
            listLoader.item.close()
            return
        }
        if (!listLoader.item)
            listLoader.setSource(Qt.resolvedUrl("SelectList.qml"), {parent: control, field: control})
        listLoader.item.open()
    }

    SelectField {
        id: field
        objectName: "select-field"
        anchors.fill: parent
        selected: control.selected
        onPressed: {
            if (control.disabled || !control.enabled) return
            control.forceActiveFocus(Qt.MouseFocusReason)
            FocusVisible.hide()
            control.report()
        }
    }

    Loader { id: listLoader }
    Binding {
        target: listLoader.item
        property: "choices"
        value: control.choices
        when: listLoader.item !== null
    }
    Binding {
        target: listLoader.item
        property: "current"
        value: control.value
        when: listLoader.item !== null
    }
    Connections {
        target: listLoader.item
        function onChose(value) { control.chose(value) }
    }
}
