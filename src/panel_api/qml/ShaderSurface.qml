import QtQuick
import Zyv.PanelApi

// A body with a WGSL shader drawn over it. The state builds the program and
// fills the uniforms; this item makes only the layers the passes read: the
// body as drawn (screen), its own last frame (prev, made afresh on resize),
// the body alone on transparency (mask), the outputs of earlier passes at
// their scale and the bound images.
Item {
    id: surface

    default property alias content: body.data
    property alias source: shader.source
    property alias originName: shader.originName
    property alias originPath: shader.originPath
    property alias slotValues: shader.slotValues
    property alias running: shader.running
    // A panel whose own shader setting the surface paints (it then needs no
    // source): the panel frame and the pop-out root set it.
    property alias panel: shader.panel
    // With a panel: its body shader (the shader panel's) instead of its
    // chrome's shader setting.
    property alias bodyShader: shader.bodyShader
    readonly property alias body: body
    // The surface's own opacity over its body; below 0 when it has none.
    property real elementOpacity: -1
    readonly property alias shaderState: shader
    readonly property string error: shader.error
    // Over a whole window: the window's popups (menus, drop-downs, its
    // dialogs) stand in the body too, so the shader draws over them as over
    // the rest of the window.
    property bool holdsPopups: false
    function holdPopupsNow() {
        if (holdsPopups && surface.Window.window) PopupFit.holdPopups(body)
    }
    onHoldsPopupsChanged: holdPopupsNow()
    Window.onWindowChanged: holdPopupsNow()
    Component.onCompleted: holdPopupsNow()

    ShaderSurfaceState {
        id: shader
        item: surface
    }

    Item {
        id: body
        anchors.fill: parent
        opacity: surface.elementOpacity >= 0 ? surface.elementOpacity : 1
    }

    Image {
        id: blank
        visible: false
        source: shader.passes.length > 0 ? "image://zyvshader/blank" : ""
    }

    ShaderEffectSource {
        id: maskLayer
        visible: false
        width: surface.width
        height: surface.height
        sourceItem: shader.readsMask && shader.passes.length > 0 ? body : null
        textureSize: Qt.size(Math.max(1, shader.resolution.width), Math.max(1, shader.resolution.height))
    }

    // The body as it is drawn, ground and all: a layer of the window's
    // content would hold the shader's own output of the last frame and
    // compound it.
    ShaderEffectSource {
        id: screenLayer
        visible: false
        width: surface.width
        height: surface.height
        sourceItem: shader.readsScreen ? body : null
        textureSize: Qt.size(Math.max(1, shader.resolution.width), Math.max(1, shader.resolution.height))
    }

    Repeater {
        id: images
        model: shader.images
        Image {
            required property var modelData
            visible: false
            source: modelData.url
        }
    }

    // The layer `prev` reads now; made afresh on every resize, so the
    // feedback starts out clear.
    property Item prevLayer: null
    Repeater {
        id: prevLayers
        model: shader.readsPrev && passes.count > 0 ? [shader.prevGeneration] : []
        ShaderEffectSource {
            id: prevLayer
            Component.onCompleted: {
                shader.keepLayer(prevLayer)
                surface.prevLayer = prevLayer
            }
            Component.onDestruction: if (surface.prevLayer === prevLayer) surface.prevLayer = null
            visible: false
            width: surface.width
            height: surface.height
            recursive: true
            sourceItem: passes.count > 0 ? passes.itemAt(passes.count - 1).effect : null
            textureSize: Qt.size(Math.max(1, shader.resolution.width), Math.max(1, shader.resolution.height))
        }
    }

    function textureFor(pass, slot) {
        const names = shader.passes[pass] ? shader.passes[pass].textures : []
        if (slot >= names.length)
            return blank
        const name = names[slot]
        if (name === "screen")
            return screenLayer
        if (name === "mask")
            return maskLayer
        if (name === "prev")
            return surface.prevLayer ? surface.prevLayer : blank
        for (let i = 0; i < pass; ++i) {
            const earlier = passes.itemAt(i)
            if (earlier && earlier.name === name)
                return earlier.output
        }
        for (let j = 0; j < images.count; ++j) {
            if (shader.images[j].name === name)
                return images.itemAt(j)
        }
        return blank
    }

    Item {
        id: canvas
        x: shader.paintRect.x
        y: shader.paintRect.y
        width: shader.paintRect.width
        height: shader.paintRect.height

        Repeater {
            id: passes
            model: shader.passes
            Item {
                id: pass
                required property var modelData
                required property int index
                readonly property string name: modelData.name
                readonly property bool last: index === passes.count - 1
                readonly property alias effect: effect
                readonly property alias output: output
                Component.onCompleted: shader.keepLayer(pass)
                // Bumped when the layers a texture lookup finds have changed.
                readonly property int layers: passes.count + prevLayers.count + images.count
                anchors.fill: parent

                ShaderEffect {
                    id: effect
                    anchors.fill: parent
                    vertexShader: pass.modelData.vertex
                    fragmentShader: pass.modelData.fragment
                    property real time: shader.time
                    property real delta: shader.delta
                    property size resolution: Qt.size(shader.resolution.width * pass.modelData.scale,
                                                      shader.resolution.height * pass.modelData.scale)
                    property vector4d mouse: Qt.vector4d(shader.mouse.x * pass.modelData.scale,
                                                         shader.mouse.y * pass.modelData.scale,
                                                         shader.mouse.z, shader.mouse.w)
                    property vector4d user_meta0: shader.userMeta0
                    property vector4d user_meta1: shader.userMeta1
                    property vector4d signals0: shader.signals0
                    property vector4d signals1: shader.signals1
                    property vector4d signals2: shader.signals2
                    property vector4d signals3: shader.signals3
                    property variant tex0: pass.layers >= 0 ? surface.textureFor(pass.index, 0) : blank
                    property variant tex1: pass.layers >= 0 ? surface.textureFor(pass.index, 1) : blank
                    property variant tex2: pass.layers >= 0 ? surface.textureFor(pass.index, 2) : blank
                    property variant tex3: pass.layers >= 0 ? surface.textureFor(pass.index, 3) : blank
                    property variant tex4: pass.layers >= 0 ? surface.textureFor(pass.index, 4) : blank
                    property variant tex5: pass.layers >= 0 ? surface.textureFor(pass.index, 5) : blank
                    property variant tex6: pass.layers >= 0 ? surface.textureFor(pass.index, 6) : blank
                    property variant tex7: pass.layers >= 0 ? surface.textureFor(pass.index, 7) : blank
                    property variant tex8: pass.layers >= 0 ? surface.textureFor(pass.index, 8) : blank
                    property variant tex9: pass.layers >= 0 ? surface.textureFor(pass.index, 9) : blank
                    property variant tex10: pass.layers >= 0 ? surface.textureFor(pass.index, 10) : blank
                    property variant tex11: pass.layers >= 0 ? surface.textureFor(pass.index, 11) : blank
                    property variant tex12: pass.layers >= 0 ? surface.textureFor(pass.index, 12) : blank
                    property variant tex13: pass.layers >= 0 ? surface.textureFor(pass.index, 13) : blank
                    property variant tex14: pass.layers >= 0 ? surface.textureFor(pass.index, 14) : blank
                    property variant tex15: pass.layers >= 0 ? surface.textureFor(pass.index, 15) : blank
                    property variant tex16: pass.layers >= 0 ? surface.textureFor(pass.index, 16) : blank
                    property variant tex17: pass.layers >= 0 ? surface.textureFor(pass.index, 17) : blank
                }

                // An earlier pass draws only into its layer, at its scale.
                ShaderEffectSource {
                    id: output
                    visible: false
                    anchors.fill: parent
                    sourceItem: pass.last ? null : effect
                    hideSource: !pass.last
                    textureSize: Qt.size(Math.max(1, Math.round(shader.resolution.width * pass.modelData.scale)),
                                         Math.max(1, Math.round(shader.resolution.height * pass.modelData.scale)))
                }
            }
        }
    }
}
