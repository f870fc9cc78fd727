import QtQuick
import QtQuick.Controls
import Zyv.Kit
import Zyv.PanelApi

// One signal of the pool list: the header (chevron, label or the name
// field) with the rename and remove buttons at its other end, the meter,
// and the signal's form while the row is open. A press on the header opens
// or closes it, except while the name is being edited.
FillColumn {
    id: row
    property SignalsHost host
    property string signalId
    readonly property var view: host ? (host.revision, host.rowView(signalId)) : ({found: false})
    property string renameText

    objectName: "signal-row-" + signalId
    visible: view.found === true
    spacing: 8

    HeaderBar {
        objectName: "signal-row-top"
        // A tab stop while the name is not being edited: Enter or Space
        // opens or closes the row as a press does.
        start: FocusControl {
            objectName: "signal-row-toggle"
            width: header.implicitWidth
            height: header.implicitHeight
            disabled: row.view.renaming === true
            ringRadius: 4
            onActivated: row.host.toggleOpen(row.signalId)
            Row {
                id: header
                objectName: "signal-row-header"
                spacing: 4
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    path: row.view.open ? "icons/chevron-down.svg" : "icons/chevron-right.svg"
                    size: 12
                    color: Theme.textMuted
                }
                Text {
                    objectName: "signal-label"
                    textFormat: Text.PlainText
                    visible: !row.view.renaming
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.view.label !== undefined ? row.view.label : ""
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontPx * 0.75
                }
                Loader {
                    id: renameLoader
                    active: row.view.renaming === true
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: Item {
                        id: box
                        objectName: "signal-rename-box"
                        width: 180
                        height: 22
                        // Torn down while still editing (its window closed): the
                        // edit ends unapplied.
                        Component.onDestruction: {
                            if (row.host && row.host.renamingId === row.signalId)
                                row.host.dropRename()
                        }
                        // Where the field is in the window, kept as the header
                        // lays it out and the list scrolls.
                        EditorBounds {
                            anchors.fill: parent
                            active: true
                            onPlaced: (x, y, width, height) =>
                                      row.host.setRenameBounds(x, y, width, height)
                        }
                        TextField {
                            selectionColor: Theme.accent
                            selectedTextColor: Theme.textOnAccent
                            objectName: "signal-rename-field"
                            anchors.fill: parent
                            padding: 2
                            leftPadding: 4
                            text: row.renameText
                            placeholderText: I18n.t("signal-name-placeholder")
                            font.pixelSize: Theme.fontPx * 0.75
                            onAccepted: row.host.renameEnter(text)
                            onActiveFocusChanged: if (!activeFocus) row.host.dropRename()
                            Component.onCompleted: forceActiveFocus(Qt.MouseFocusReason)
                        }
                        PressWatcher {
                            active: true
                            onPressed: (x, y, button) => row.host.pressSeen(x, y)
                        }
                    }
                }
            }
        }
        end: Row {
            id: buttons
            spacing: 4
            IconButton {
                objectName: "signal-rename-" + row.signalId
                icon: "icons/pencil.svg"
                onActivated: {
                    const text = row.host.beginRename(row.signalId)
                    row.renameText = text
                }
            }
            IconButton {
                objectName: "signal-remove-" + row.signalId
                icon: "icons/trash-2.svg"
                onActivated: row.host.removeSignal(row.signalId)
            }
        }
    }

    SignalMeterBar {
        host: row.host
        signalId: row.signalId
        gateShown: row.view.markerShown === true
        gate: row.view.markerPosition !== undefined ? row.view.markerPosition : 0
    }

    Loader {
        objectName: "signal-editor-holder"
        active: row.view.open === true
        visible: active
        height: item ? item.implicitHeight : 0
        sourceComponent: SignalEditor {
            host: row.host
            signalId: row.signalId
        }
    }
}
