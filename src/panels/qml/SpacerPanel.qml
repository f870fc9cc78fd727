import QtQuick

// The spacer: an empty box; the panel frame draws everything, and makes it
// a window drag stretch when the chrome's anchor is on.
Item {
    property var panel
    objectName: "spacer-panel"
}
