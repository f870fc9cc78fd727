import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "main-window"
    width: 1280
    height: 720
    visible: true
    title: "zyv"
    color: "#1c1b22"

    Rectangle {
        objectName: "placeholder"
        anchors.centerIn: parent
        width: 240
        height: 240
        radius: 120
        color: "#7b61ff"
    }
}
