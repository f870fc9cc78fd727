import QtQuick
import QtQuick.Dialogs

// The platform's file chooser for one file to open or a path to save to:
// the desktop portal's dialog where the platform offers one, Qt's own
// otherwise. Its owner gives it its buttons' words and file types, opens it
// and takes the answer from its signals.
FileDialog {
    property bool saving: false

    objectName: "file-chooser"
    fileMode: saving ? FileDialog.SaveFile : FileDialog.OpenFile
}
