#pragma once
// Columns and tile sizes of the preset grid for the width of its list area:
// 8 px between tiles, a 16:9 thumbnail inside the tile's 4 px padding and one
// 18 px name line under it. Pure; any thread.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zyv::panel_api::preset_browser {

struct GridGeometry {
    std::uint32_t columns = 1;
    float tile_width = 136;
    float row_height = 102;  // tile height, and the pitch of the grid's lines
    float thumb_height = 72;
    bool operator==(const GridGeometry&) const = default;
};

inline GridGeometry grid_geometry(float width) {
    const float w = std::max(width, 136.0f);
    GridGeometry g;
    g.columns = std::max<std::uint32_t>(std::uint32_t(std::floor((w + 8) / 144)), 1);
    const float t = (w - 8 * float(g.columns - 1)) / float(g.columns);
    g.thumb_height = std::round((t - 8) * 9 / 16);
    g.row_height = g.thumb_height + 12 + 18;
    g.tile_width = std::floor(t);
    return g;
}

}  // namespace zyv::panel_api::preset_browser
