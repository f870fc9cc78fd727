/*
 * Reads the renderer's name through a throwaway OpenGL context and, if it names a CPU rasteriser,
 * sets an environment variable for the scene graph. Failure on the way leaves the environment as
 * it was.
 */
#include "app/startup/text_antialiasing.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "base/log.h"

namespace zyv::startup {

bool software_rasteriser(std::string_view renderer) {
    std::string lower(renderer);
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // Mesa's CPU drivers (llvmpipe, softpipe, the old swrast and OpenSWR)
    // and the names other software implementations give themselves.
    static constexpr std::array<std::string_view, 5> kNames = {
        "llvmpipe", "softpipe", "software rasterizer", "swrast", "swr "};
    // A substring is enough, so "llvmpipe (LLVM, 256 bits)" matches; an empty name matches
    // nothing.
    return std::any_of(kNames.begin(), kNames.end(),
                       [&](std::string_view n) { return lower.find(n) != std::string::npos; });
}

void choose_text_antialiasing() {
    if (qEnvironmentVariableIsSet("QSG_DISTANCEFIELD_ANTIALIASING")) return;
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) return;
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    // glGetString may return null, which std::string can't take, and its text belongs to the
    // context, so it is copied before doneCurrent.
    const std::string renderer = name ? name : "";
    context.doneCurrent();
    if (!software_rasteriser(renderer)) return;
    base::log_info("zyv::startup", "text is smoothed in grayscale on {}", renderer);
    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
}

}  // namespace zyv::startup
