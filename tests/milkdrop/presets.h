#pragma once
// Tiny presets of our own whose pictures are easy to check: a solid red
// outer border on black, and the same with a blue square high in the picture.

#include <string>

namespace zyv::milkdrop::testing {

inline const std::string kBorderPreset = R"([preset00]
fDecay=0.0
zoom=1.0
rot=0.0
warp=0.0
fWaveAlpha=0.0
wave_a=0.0
ob_size=0.05
ob_r=1.0
ob_g=0.0
ob_b=0.0
ob_a=1.0
ib_size=0.0
ib_a=0.0
)";

inline const std::string kHighSquarePreset = kBorderPreset + R"(shapecode_0_enabled=1
shapecode_0_sides=4
shapecode_0_additive=0
shapecode_0_thickOutline=0
shapecode_0_textured=0
shapecode_0_x=0.5
shapecode_0_y=0.8
shapecode_0_rad=0.15
shapecode_0_ang=0.785
shapecode_0_r=0.0
shapecode_0_g=0.0
shapecode_0_b=1.0
shapecode_0_a=1.0
shapecode_0_r2=0.0
shapecode_0_g2=0.0
shapecode_0_b2=1.0
shapecode_0_a2=1.0
shapecode_0_border_a=0.0
)";

}  // namespace zyv::milkdrop::testing
