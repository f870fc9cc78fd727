#pragma once

namespace zyv::startup {

/// Has the scene graph draw text from glyphs rasterised at their size (a
/// texture of masks, sampled texel for texel) instead of from distance
/// fields, before the first window. The text is laid out as before; on a
/// software renderer each distance-field pixel costs a filtered sample and
/// more, and text fills much of every frame. A setting of the environment
/// wins.
void draw_text_from_glyph_masks();

}  // namespace zyv::startup
