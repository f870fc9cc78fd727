import QtQuick

Rectangle {
    property var panel
    color: "#406080"
    border.color: "#203040"
}
