import QtQuick
import Zyv.Kit

Rectangle {
    objectName: "tiles"
    color: Theme.bgRoot
}
