/*
 * Probes the OpenGL driver with a throwaway context and, when the renderer's name is a software
 * rasteriser's, sets QSG_RENDER_LOOP in this process's environment. Qt Quick reads that variable
 * when it creates its render loop, so the order matters: application object, this probe, then the
 * first window.
 */
#include "app/startup/render_loop.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cctype>

namespace zyv::startup {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string opengl_renderer() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    // Any failure gives an empty name, which matches no software rasteriser, so Qt's own choice of
    // loop stands.
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    std::string out = name ? name : "";
    context.doneCurrent();
    return out;
}

}  // namespace

bool software_renderer(std::string_view renderer) {
    const std::string name = lower(renderer);
    // Looked for as lower-case substrings, since a renderer string can hold more than the name:
    // "Mesa LLVMpipe" becomes "mesa llvmpipe", matches the first entry and leads to "basic".
    constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast",
                                                           "software rasterizer"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view s) { return name.find(s) != std::string::npos; });
}

std::string render_loop_for(std::string_view renderer) {
    return software_renderer(renderer) ? "basic" : "";
}

std::string choose_render_loop() {
    // A variable set to an empty value counts as set too, and ends the choice before any context
    // is made.
    if (qEnvironmentVariableIsSet("QSG_RENDER_LOOP") ||
        qEnvironmentVariableIsSet("QSG_RHI_BACKEND") ||
        qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return {};
    const auto api = QQuickWindow::graphicsApi();
    if (api != QSGRendererInterface::OpenGL && api != QSGRendererInterface::Unknown) return {};
    std::string renderer = opengl_renderer();
    const std::string loop = render_loop_for(renderer);
    if (!loop.empty()) qputenv("QSG_RENDER_LOOP", QByteArray::fromStdString(loop));
    return renderer;
}

}  // namespace zyv::startup
