import QtQuick

// The frame shader of a layer (FrameGradePrograms): set as an item's
// layer.effect with layer.samplerName "tex0"; the template's other two
// textures read a blank texel. `program` is what the owner built for the
// window, the four vectors its sixteen slots.
ShaderEffect {
    id: effect
    property var program: ({})
    property vector4d signals0
    property vector4d signals1
    property vector4d signals2
    property vector4d signals3

    vertexShader: effect.program.vertex !== undefined ? effect.program.vertex : ""
    fragmentShader: effect.program.fragment !== undefined ? effect.program.fragment : ""
    property size resolution: Qt.size(width, height)
    property real time: 0
    property real delta: 0
    property vector4d mouse
    property vector4d user_meta0
    property vector4d user_meta1
    property variant tex1: blank
    property variant tex2: blank

    Rectangle {
        id: plate
        width: 1; height: 1
        color: "transparent"
    }
    ShaderEffectSource {
        id: blank
        width: 1; height: 1
        sourceItem: plate
        hideSource: true
        visible: false
    }
}
