#pragma once

namespace zyv::startup {

/// Sizes the scene graph's texture atlas for what it holds here, before the
/// first window: 512x512 for pictures under 128 px (icons, emblems, small
/// thumbnails); larger ones get a texture each. Settings of the environment
/// win.
void size_texture_atlas();

}  // namespace zyv::startup
