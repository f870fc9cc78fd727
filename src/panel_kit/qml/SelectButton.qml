import QtQuick
import Zyv.Kit

// A drop-down as its owner places it: the select field, inside the tab stop
// that the drop-down's popup owns, named by the caller as the field would
// be. A press on the field, or a bare Enter or Space while it has the focus,
// reports `pressed` to the owner, which opens or closes its popup; a pointer
// press takes the focus too, so the popup hands it back here when it
// closes. Disabled, it shows at half opacity, is no tab stop and reports
// nothing.
FocusControl {
    id: control
    property alias label: field.label
    property alias muted: field.muted
    property alias selected: field.selected
    property alias textColor: field.textColor
    readonly property alias field: field
    signal pressed()

    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight
    opacity: dimmed ? 0.5 : 1
    onActivated: control.pressed()

    SelectField {
        id: field
        objectName: "select-field"
        anchors.fill: parent
        onPressed: {
            if (control.disabled) return
            control.forceActiveFocus(Qt.MouseFocusReason)
            FocusVisible.hide()
            control.pressed()
        }
    }
}
