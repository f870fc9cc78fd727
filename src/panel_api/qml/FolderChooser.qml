import QtQuick
import QtQuick.Dialogs

// The platform's folder chooser for one existing folder: the desktop
// portal's dialog where the platform offers one, Qt's own otherwise. Its
// owner opens it and takes the answer from its signals.
FolderDialog {
    objectName: "folder-chooser"
}
