import QtQuick

// The folder chooser, loaded with the dialog module it needs the first time
// it is opened: most views that offer one never do. Its answer comes as
// `accepted` with the folder, or `rejected`.
Item {
    id: picker
    signal accepted(url folder)
    signal rejected()

    function open() {
        chooser.active = true
        chooser.item.open()
    }

    Loader {
        id: chooser
        active: false
        source: "qrc:/qt/qml/Zyv/PanelApi/qml/FolderChooser.qml"
    }
    Connections {
        target: chooser.item
        function onAccepted() { picker.accepted(chooser.item.selectedFolder) }
        function onRejected() { picker.rejected() }
    }
}
