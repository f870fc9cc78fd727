import QtQuick
import Zyv.Kit

Window {
    id: root
    property int count: 0
    Repeater {
        model: root.count
        Rectangle {
            objectName: "cell"
            width: 4
            height: 4
            color: Theme.bgPanel
        }
    }
}
