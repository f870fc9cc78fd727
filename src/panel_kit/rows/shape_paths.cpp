/*
 * Computes plain geometry for drawn shapes: an SVG path for a rectangle with four separate radii,
 * the area left inside its border, and entries wrapped into centred lines. The path and the inner
 * area both pass their radii through `clamp_corners` first, so outline and border agree on the
 * corners.
 */
#include "panel_kit/rows/shape_paths.h"

#include <algorithm>

#include <fmt/format.h>

namespace zyv::panel_kit {

Corners clamp_corners(Corners r, float width, float height) {
    // Half the shorter side keeps two neighbouring arcs from overlapping: in a 100 by 40 rectangle
    // a radius of 30 becomes 20. The floor of 0 keeps `std::clamp`'s bounds in order for a
    // negative size.
    const float most = std::max(0.0f, std::min(width, height) / 2.0f);
    auto clamp = [most](float v) { return std::clamp(v, 0.0f, most); };
    return {clamp(r.top_left), clamp(r.top_right), clamp(r.bottom_right), clamp(r.bottom_left)};
}

std::string rounded_rect_path(float x, float y, float w, float h, Corners radii) {
    // Written as negated comparisons so that a NaN size also gives the empty path.
    if (!(w > 0.0f) || !(h > 0.0f)) return {};
    const Corners r = clamp_corners(radii, w, h);
    std::string p = fmt::format("M {} {} ", x + r.top_left, y);
    p += fmt::format("L {} {} ", x + w - r.top_right, y);
    // A zero radius needs no arc: the lines on both sides already meet in the corner.
    if (r.top_right > 0)
        p += fmt::format("A {0} {0} 0 0 1 {1} {2} ", r.top_right, x + w, y + r.top_right);
    p += fmt::format("L {} {} ", x + w, y + h - r.bottom_right);
    if (r.bottom_right > 0)
        p += fmt::format("A {0} {0} 0 0 1 {1} {2} ", r.bottom_right, x + w - r.bottom_right, y + h);
    p += fmt::format("L {} {} ", x + r.bottom_left, y + h);
    if (r.bottom_left > 0)
        p += fmt::format("A {0} {0} 0 0 1 {1} {2} ", r.bottom_left, x, y + h - r.bottom_left);
    p += fmt::format("L {} {} ", x, y + r.top_left);
    if (r.top_left > 0) p += fmt::format("A {0} {0} 0 0 1 {1} {2} ", r.top_left, x + r.top_left, y);
    p += "Z";
    return p;
}

InnerRect inner_rect(float width, float height, Corners radii, Sides b) {
    const Corners r = clamp_corners(radii, width, height);
    InnerRect in;
    in.x = b.left;
    in.y = b.top;
    in.width = std::max(0.0f, width - b.left - b.right);
    in.height = std::max(0.0f, height - b.top - b.bottom);
    // With a radius of 10, a top border of 2 and a left one of 4, the inner radius is 6.
    in.radii = {std::max(0.0f, r.top_left - std::max(b.top, b.left)),
                std::max(0.0f, r.top_right - std::max(b.top, b.right)),
                std::max(0.0f, r.bottom_right - std::max(b.bottom, b.right)),
                std::max(0.0f, r.bottom_left - std::max(b.bottom, b.left))};
    return in;
}

std::vector<Placed> centred_flow(const std::vector<float>& lengths, float thickness, float extent,
                                 bool horizontal) {
    std::vector<Placed> out(lengths.size());
    std::size_t start = 0;
    float across = 0.0f;
    while (start < lengths.size()) {
        // One line: as many entries as fit, at least one.
        std::size_t end = start;
        float used = 0.0f;
        // The first entry is taken even when longer than `extent`; otherwise `end` would stay at
        // `start` and the outer loop would never finish.
        while (end < lengths.size() && (end == start || used + lengths[end] <= extent))
            used += lengths[end++];
        // Lengths 40, 40, 40 in an extent of 100 make a line of two starting at 10 and a line of
        // one starting at 30. An overlong line starts at 0.
        float along = std::max(0.0f, (extent - used) / 2.0f);
        for (std::size_t i = start; i < end; ++i) {
            out[i] = horizontal ? Placed{along, across} : Placed{across, along};
            along += lengths[i];
        }
        across += thickness;
        start = end;
    }
    return out;
}

}  // namespace zyv::panel_kit
