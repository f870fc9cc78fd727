import QtQuick

// The same items bound to a singleton's plain colour property: unlike an id
// of the enclosing file, which a delegate cannot reach in compiled code, the
// singleton read is compiled, as the themed scene's bindings are.
Window {
    id: root
    property int count: 0
    readonly property QtObject shades: Shades
    Repeater {
        model: root.count
        Rectangle {
            objectName: "cell"
            width: 4
            height: 4
            color: Shades.shade
        }
    }
}
