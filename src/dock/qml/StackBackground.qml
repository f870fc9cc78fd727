import QtQuick
import Zyv.Kit

Rectangle {
    objectName: "stack-panel-group"
    color: Theme.bgRoot
}
