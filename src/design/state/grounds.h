#pragma once
// How the translucent grounds of a window are drawn. Panels, groups and rows
// each lay a see-through ground over the one under it, so that a backdrop
// shows through; while nothing draws under a window's grounds, each one is
// drawn instead as the opaque colour it blends to, which is the same picture
// at the cost of a plain fill (a software renderer pays for every blended
// layer over the whole window, every frame). Pure colour maths; any thread.

#include <span>
#include <vector>

#include "design/color.h"

namespace zyv::design {

/// What `ground` is drawn as when it lies wholly on `under`: over an opaque
/// `under`, the opaque colour the blend gives (colours are non-premultiplied
/// sRGB, blended as the scene graph blends them); over a see-through one (a
/// backdrop or a shader shows beneath), `ground` itself. A ground that shows
/// nothing (alpha 0) stays so.
Color ground_on(Color ground, Color under);

/// The colours a stack of grounds is drawn in, bottom first, over a window
/// cleared to `window` (opaque), each ground with the alpha it has now (its
/// token's times the surface opacity): while nothing draws beneath them
/// (`beneath` false), each as the opaque colour it blends to over those under
/// it; otherwise each as it is.
std::vector<Color> flat_grounds(Color window, std::span<const Color> grounds, bool beneath);

}  // namespace zyv::design
