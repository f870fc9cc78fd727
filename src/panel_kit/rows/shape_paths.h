#pragma once
// Geometry the kit's QML shapes draw from: a rectangle with its own radius
// per corner (segment ends, a callout's edge), its border ring with a width
// per side, and entries wrapped into lines centred along a rail. Pure.

#include <string>
#include <vector>

namespace zyv::panel_kit {

struct Corners {
    float top_left = 0, top_right = 0, bottom_right = 0, bottom_left = 0;
};
struct Sides {
    float top = 0, right = 0, bottom = 0, left = 0;
};

/// Each radius clamped to 0..half the shorter side.
Corners clamp_corners(Corners radii, float width, float height);

/// An SVG path of the rectangle with those corner radii (clamped), clockwise
/// from the top-left; empty for an empty rectangle.
std::string rounded_rect_path(float x, float y, float width, float height, Corners radii);

/// The area inside a border of per-side widths: its rectangle and radii
/// (each corner's radius less the wider of its two sides, at least 0).
struct InnerRect {
    float x = 0, y = 0, width = 0, height = 0;
    Corners radii;
};
InnerRect inner_rect(float width, float height, Corners radii, Sides border);

/// Positions of items of the given sizes wrapped into lines no longer than
/// `extent` along the rail (x, y for a horizontal rail; a vertical one runs
/// down and wraps into further columns), each line centred in `extent`.
struct Placed {
    float x = 0, y = 0;
};
std::vector<Placed> centred_flow(const std::vector<float>& lengths, float thickness, float extent,
                                 bool horizontal);

}  // namespace zyv::panel_kit
