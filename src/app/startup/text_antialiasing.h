#pragma once
// How the scene graph smooths the edges of text, chosen before the first
// window: where OpenGL draws on the CPU (a software rasteriser, as on virtual
// machines and remote desktops), grayscale rather than subpixel smoothing.
// Subpixel smoothing samples each glyph three times for every pixel, and on
// such a renderer every text of the window costs that again on each frame;
// on a remote or scaled desktop its colour fringes rarely match the screen
// anyway. UI thread, after the application object and before any window.

#include <string_view>

namespace zyv::startup {

/// Whether `renderer` (OpenGL's renderer string) names a rasteriser that
/// runs on the CPU.
bool software_rasteriser(std::string_view renderer);

/// Asks OpenGL for its renderer and, on a software rasteriser, has the
/// scene graph smooth text in grayscale. A choice made in the environment
/// (QSG_DISTANCEFIELD_ANTIALIASING) wins; without OpenGL nothing changes.
void choose_text_antialiasing();

}  // namespace zyv::startup
