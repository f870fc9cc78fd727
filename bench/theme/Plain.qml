import QtQuick

Window {
    id: root
    property int count: 0
    property color shade: "#181818"
    Repeater {
        model: root.count
        Rectangle {
            objectName: "cell"
            width: 4
            height: 4
            color: root.shade
        }
    }
}
