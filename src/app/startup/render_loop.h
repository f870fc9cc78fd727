#pragma once
// Which of Qt Quick's render loops draws the windows. Qt gives every window a
// render thread of its own where the driver allows it; Mesa's software
// rasteriser (llvmpipe, as under Xvfb or without a GPU) is not safe for that:
// two windows finishing frames at once on their threads crash inside the
// driver (a buffer one frees while the other's swap still reads it). There
// every window is drawn from the UI thread, one frame after the other.

#include <string>
#include <string_view>

namespace zyv::startup {

/// Whether an OpenGL renderer string names one of Mesa's software
/// rasterisers (llvmpipe, softpipe, swrast).
bool software_renderer(std::string_view renderer);

/// The render loop the renderer calls for: "basic" (the UI thread) for a
/// software rasteriser, empty for Qt's own choice.
std::string render_loop_for(std::string_view renderer);

/// After the application object, before the first window: reads the OpenGL
/// renderer from a context made and dropped for it and sets the render loop
/// it calls for. A render loop, graphics API or scene graph backend given in
/// the environment is left alone, as is any API other than OpenGL. Returns
/// the renderer read, empty when none was.
std::string choose_render_loop();

}  // namespace zyv::startup
