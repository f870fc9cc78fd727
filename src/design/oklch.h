#pragma once
// OKLab in its polar form (lightness, chroma, hue angle), for recolouring
// palettes and deriving the other mode's palette.

#include "design/color.h"
#include "design/palette.h"

namespace zyv::design {

struct Oklch {
    float l = 0.0f;  // lightness, about 0..1
    float c = 0.0f;  // chroma, 0 and up
    float h = 0.0f;  // hue angle in radians (atan2 range on output; any value on input)
};

/// The colour's OKLCH triple; alpha is not part of it.
Oklch oklch_from_color(Color color);

/// The sRGB colour of an OKLCH triple, always inside the gamut: an
/// out-of-gamut request keeps its lightness and hue and loses chroma.
Color color_from_oklch(float l, float c, float h, float alpha);

/// The other mode's palette for a palette made for one mode: each token keeps
/// its lightness, chroma and hue offset from the built-in palette of its mode.
Palette derive_palette(const Palette& palette);

}  // namespace zyv::design
