import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The tag repair window: the scope and Scan above, the affected files with
// their check marks, and the footer with the state, Repair and Cancel.
// Enter repairs through the keymap.
FocusScope {
    id: view
    property var repair: null

    objectName: "tag-repair"
    anchors.fill: parent
    // A scope, so that a field giving up the keys leaves them with the
    // window's own key context and handlers.
    property alias color: ground.color
    Rectangle {
        id: ground
        anchors.fill: parent
        color: Theme.bgElevated
    }
    focus: true
    KeyContext.context: "TagRepair"
    KeyContext.actions: ["tag_repair::Repair"]
    KeyContext.onTriggered: (action) => { if (view.repair) view.repair.repair() }
    Component.onCompleted: view.forceActiveFocus()

    NowPlayingBackdrop {
        objectName: "tag-repair-backdrop"
        anchors.fill: parent
        art: view.repair ? view.repair.nowPlayingArt : null
    }

    // The turning loader beside a running scan's or repair's progress.
    component Spinner: Icon {
        path: "icons/loader-circle.svg"
        size: Theme.fontPx * 0.75
        color: Theme.textMuted
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 800
            loops: Animation.Infinite
            running: visible
        }
    }

    readonly property bool busy: view.repair !== null && (view.repair.scanning || view.repair.repairing)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            objectName: "tag-repair-page"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            spacing: 12

            SectionFrame {
                title: I18n.t("tags-repair-section")
                trailing: RowLayout {
                    spacing: 8
                    Spinner {
                        objectName: "repair-scan-spinner"
                        visible: view.repair !== null && view.repair.scanning
                    }
                    Text {
                        objectName: "repair-scan-progress"
                        textFormat: Text.PlainText
                        visible: view.repair !== null && view.repair.scanning
                        text: view.repair ? view.repair.scanProgress : ""
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    DialogIconButton {
                        objectName: "repair-scan"
                        label: view.repair ? view.repair.scanLabel : ""
                        icon: "icons/search.svg"
                        disabled: view.busy
                        onActivated: view.repair.scan()
                    }
                }
                RowLayout {
                    width: parent.width
                    spacing: 8
                    Text {
                        objectName: "repair-scope-label"
                        textFormat: Text.PlainText
                        // As wide as the word is drawn, and never narrower than 56 px.
                        Layout.preferredWidth: Math.max(56, Math.ceil(implicitWidth))
                        text: I18n.t("tags-repair-label-scope")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.875
                    }
                    Repeater {
                        model: 2
                        // Tab stops that Enter or Space chooses, as a click does.
                        delegate: FocusControl {
                            id: scope
                            required property int index
                            readonly property bool current: view.repair !== null
                                && (index === 0) === view.repair.wholeLibrary
                            objectName: "repair-scope-" + index
                            implicitWidth: scopeText.implicitWidth + 16
                            implicitHeight: scopeText.implicitHeight + 4
                            disabled: view.busy
                            onActivated: index === 0 ? view.repair.setWholeLibrary() : view.repair.pickFolder()
                            Rectangle {
                                anchors.fill: parent
                                radius: 6
                                opacity: view.busy ? 0.5 : 1
                                color: scope.current ? Theme.bgControlActive
                                     : scope.hovered ? Theme.bgControlHover : Theme.bgControl
                                Text {
                                    id: scopeText
                                    textFormat: Text.PlainText
                                    anchors.centerIn: parent
                                    text: scope.index === 0 ? I18n.t("tags-repair-whole-library")
                                                            : (view.repair ? view.repair.scopeText : "")
                                    color: scope.current ? Theme.text : Theme.textMuted
                                    font.pixelSize: Theme.fontPx * 0.75
                                }
                            }
                        }
                    }
                    Item { Layout.fillWidth: true }
                }
            }

            SectionFrame {
                id: files
                title: I18n.t("tags-repair-affected-files")
                Layout.fillHeight: true
                trailing: RowLayout {
                    spacing: 8
                    visible: view.repair !== null && view.repair.rowCount > 0
                    Text {
                        objectName: "repair-count"
                        textFormat: Text.PlainText
                        text: view.repair ? view.repair.countText : ""
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    DialogIconButton {
                        objectName: "repair-select"
                        label: view.repair && view.repair.allChecked ? I18n.t("tags-repair-select-none")
                                                                     : I18n.t("tags-repair-select-all")
                        icon: "icons/check.svg"
                        disabled: view.repair === null || view.repair.repairing
                        onActivated: view.repair.setAllMarks(!view.repair.allChecked)
                    }
                }
                Item {
                    width: parent.width
                    height: Math.max(0, files.height - 30)
                    Text {
                        objectName: "repair-empty"
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        visible: view.repair !== null && view.repair.rowCount === 0
                        text: view.repair ? view.repair.emptyText : ""
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.875
                    }
                    ListView {
                        id: list
                        objectName: "repair-files"
                        anchors.fill: parent
                        clip: true
                        visible: count > 0
                        model: view.repair ? view.repair.rowModel : null
                        ScrollBar.vertical: ScrollBar {
                            policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                        }
                        delegate: Rectangle {
                            required property int index
                            required property string name
                            required property string detail
                            required property bool checked
                            objectName: "repair-file-" + index
                            width: ListView.view.width - 12
                            height: 42 * Theme.textScale
                            radius: 6
                            color: rowHover.hovered ? Theme.bgControlHover : "transparent"
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 4
                                anchors.rightMargin: 4
                                spacing: 8
                                CheckBoxMark {
                                    objectName: "repair-check-" + index
                                    ticked: checked
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 1
                                    Text {
                                        textFormat: Text.PlainText
                                        Layout.fillWidth: true
                                        text: name
                                        color: Theme.textBright
                                        font.pixelSize: Theme.fontPx * 0.875
                                        elide: Text.ElideMiddle
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        Layout.fillWidth: true
                                        visible: detail.length > 0
                                        text: detail
                                        color: Theme.textMuted
                                        font.pixelSize: Theme.fontPx * 0.75
                                        elide: Text.ElideMiddle
                                    }
                                }
                            }
                            HoverHandler {
                                id: rowHover
                                cursorShape: Qt.PointingHandCursor
                            }
                            TapHandler { onTapped: view.repair.toggleRow(index) }
                        }
                    }
                    MouseArea {
                        objectName: "repair-overlay"
                        anchors.fill: parent
                        visible: view.repair !== null && view.repair.repairing
                    }
                }
            }
        }

        Rectangle {
            objectName: "repair-footer"
            Layout.fillWidth: true
            // The top border stands above the 8 px padding, not inside it.
            Layout.preferredHeight: topBorder.height + 8 + footer.implicitHeight + 8
            color: Theme.bgPanel
            Rectangle {
                id: topBorder
                width: parent.width
                height: 1
                color: Theme.border
            }
            RowLayout {
                id: footer
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: topBorder.height + 8
                anchors.bottomMargin: 8
                spacing: 8
                ColumnLayout {
                    spacing: 4
                    Layout.maximumWidth: footer.width - repairButton.width - cancelButton.width - 40
                    HintLine {
                        objectName: "repair-hint"
                        visible: view.repair !== null && view.repair.showHint
                        fontPx: Theme.fontPx * 0.75
                        segments: [{text: "Press"}, {key: "Enter"}, {text: "to repair"}]
                    }
                    RowLayout {
                        visible: view.repair !== null && !view.repair.showHint
                        spacing: 4
                        Spinner {
                            objectName: "repair-progress-spinner"
                            visible: view.repair !== null && view.repair.repairing
                        }
                        Text {
                            objectName: "repair-status"
                            textFormat: Text.PlainText
                            text: view.repair ? view.repair.statusText : ""
                            color: view.repair && view.repair.repairing ? Theme.textMuted : Theme.warningText
                            font.pixelSize: Theme.fontPx * 0.75
                        }
                    }
                    Text {
                        objectName: "repair-result"
                        textFormat: Text.PlainText
                        visible: text.length > 0
                        text: view.repair ? view.repair.resultMessage : ""
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontPx * 0.75
                    }
                    Text {
                        objectName: "repair-error"
                        textFormat: Text.PlainText
                        visible: text.length > 0
                        Layout.maximumWidth: parent.Layout.maximumWidth
                        text: view.repair ? view.repair.errorMessage : ""
                        color: Theme.errorText
                        font.pixelSize: Theme.fontPx * 0.75
                        elide: Text.ElideRight
                    }
                }
                Item { Layout.fillWidth: true }
                DialogIconButton {
                    id: repairButton
                    objectName: "repair-repair"

                    label: view.repair ? view.repair.repairLabel : ""
                    icon: "icons/check.svg"
                    disabled: !view.repair || view.repair.checkedCount === 0 || view.busy
                    onActivated: view.repair.repair()
                }
                DialogIconButton {
                    id: cancelButton
                    objectName: "repair-cancel"

                    label: I18n.t("settings-common-cancel")
                    icon: "icons/close.svg"
                    onActivated: view.repair.close()
                }
            }
        }
    }
}
