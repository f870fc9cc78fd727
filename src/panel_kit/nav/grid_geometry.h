#pragma once
// Tile-wall arithmetic shared by the grid panels: how many tiles fit a line,
// how wide each is and which item is the first visible at a scroll offset.
// Key steps and the drawn lanes use the same count. Pure; any thread.

#include <cstddef>
#include <optional>
#include <utility>

#include "panel_kit/gestures/scroll.h"  // smooth_scroll_step, which the grids use

namespace zyv::panel_kit {

struct GridGeometry {
    float width = 0.0f;                 // the extent across the lines; 0 or less before layout
    float tile = 0.0f;                  // nominal tile size (the largest a tile may be)
    float spacing = 0.0f;               // gap between tiles, across and along
    std::size_t fallback_columns = 5;   // per line before layout
    bool captions = false;              // a caption area per tile
    bool captions_below = false;        // below the tile; otherwise beside it
    std::optional<float> caption_size;  // 40 px when absent
};

/// The caption allowance across a line: the caption size with captions
/// beside the tiles, else 0.
float grid_caption_across(const GridGeometry& g);

/// Tiles per line: the fallback before layout, else ceil((width + spacing)
/// / (tile + caption across + spacing)), at least 1 (tiles shrink to fill
/// the line rather than leave a gap).
std::size_t grid_column_count(const GridGeometry& g);

/// A tile's width (at least 1) and the caption allowance across.
std::pair<float, float> grid_tile_width(const GridGeometry& g);

/// The first visible item at a scroll `offset` (negative when scrolled
/// down), or `known` when given; 0 for an empty grid.
std::size_t grid_visible_start(const GridGeometry& g, std::optional<std::size_t> known,
                               std::size_t item_count, float offset);

}  // namespace zyv::panel_kit
