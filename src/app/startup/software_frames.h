#pragma once
// Frames of Qt Quick windows on Mesa's software rasteriser (llvmpipe, as
// under Xvfb or without a GPU). Qt's threaded render loop draws every window
// on a render thread of its own; there two windows ending their frames at
// the same moment crash inside the driver (a buffer one frees while the
// other's buffer swap still reads it). On such a renderer a window's frame,
// from its start to the end of its swap, waits until the frame another
// window has under way has ended. The windows keep their render threads.

#include <cstdint>
#include <string>
#include <string_view>

namespace zyv::startup {

/// Whether an OpenGL renderer string names one of Mesa's software
/// rasterisers (llvmpipe, softpipe, swrast).
bool software_renderer(std::string_view renderer);

/// After the application object, before the first window: on a software
/// rasteriser the windows shown from then on end their frames one at a time.
/// The OpenGL renderer is read on the first frame's render thread, from its
/// own context; until then frames take turns. Another graphics API or scene
/// graph backend given in the environment is left alone.
void serialize_software_frames();

/// The renderer the first frame read; empty before it, or for another API.
std::string frames_renderer();

/// How many frames found another window's frame under way and waited for
/// its end (for tests).
std::uint64_t frames_that_waited();

}  // namespace zyv::startup
