import QtQuick
import QtQuick.Window
import Zyv.Kit

Window {
    id: root
    objectName: "main-window"
    width: 1280
    height: 720
    visible: true
    title: "zyv"
    color: Theme.bgRoot

    Rectangle {
        objectName: "placeholder"
        anchors.centerIn: parent
        width: 240
        height: 240
        radius: 120
        color: Theme.accent
    }
}
