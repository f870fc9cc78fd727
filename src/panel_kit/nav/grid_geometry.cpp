/*
 * Computes a tile grid's columns, tile width and first visible item from its geometry, without
 * state. The column count is rounded up and the tiles then share the width, so they usually come
 * out no wider than the requested size.
 */
#include "panel_kit/nav/grid_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zyv::panel_kit {
namespace {

std::size_t to_count(float v) {
    if (!(v > 0.0f)) return 0;  // negative and NaN
    // Casting a float beyond the type's range is undefined, so huge and infinite values saturate.
    if (v >= float(std::numeric_limits<std::size_t>::max()))
        return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(v);
}

// Lines of tiles at least 1 px wide: a tile and gap of 0 would otherwise
// ask for unbounded lanes.
std::size_t lane_count(float span, float pitch, float width) {
    const std::size_t cap = std::max<std::size_t>(to_count(std::floor(width)), 1);
    // Width 300, spacing 10 and tile 100 without captions give ceil(310 / 110) = 3 lanes, each
    // (300 - 20) / 3 = 93.3 wide. A pitch of 0 divides to infinity and ends at the cap.
    return std::clamp<std::size_t>(to_count(std::ceil(span / pitch)), 1, cap);
}

}  // namespace

float grid_caption_across(const GridGeometry& g) {
    return g.captions && !g.captions_below ? g.caption_size.value_or(40.0f) : 0.0f;
}

std::size_t grid_column_count(const GridGeometry& g) {
    if (!(g.width > 0.0f)) return g.fallback_columns;
    return lane_count(g.width + g.spacing, g.tile + grid_caption_across(g) + g.spacing, g.width);
}

std::pair<float, float> grid_tile_width(const GridGeometry& g) {
    const float across = grid_caption_across(g);
    // Without a usable width (zero, negative or NaN) the requested tile size stands.
    if (!(g.width > 0.0f)) return {g.tile, across};
    const float n = float(grid_column_count(g));
    const float w = (g.width - g.spacing * (n - 1.0f)) / n - across;
    return {std::max(w, 1.0f), across};
}

std::size_t grid_visible_start(const GridGeometry& g, std::optional<std::size_t> known,
                               std::size_t item_count, float offset) {
    if (known) return *known;
    const float caption = g.captions ? g.caption_size.value_or(40.0f) : 0.0f;
    float pitch = 0.0f;
    std::size_t columns = 1;
    if (!(g.width > 0.0f)) {
        columns = g.fallback_columns;
        pitch = g.captions_below ? caption + g.tile + g.spacing : g.tile + g.spacing;
    } else if (!g.captions_below) {
        columns = grid_column_count(g);
        pitch = g.spacing + grid_tile_width(g).first;
    } else {
        // Captions below take no width, so they count towards the row height only.
        columns = lane_count(g.width + g.spacing, g.tile + g.spacing, g.width);
        const float n = float(columns);
        const float w = std::max((g.width - g.spacing * (n - 1.0f)) / n, 1.0f);
        pitch = caption + w + g.spacing;
    }
    // Must precede the last line, where `item_count - 1` would wrap around.
    if (item_count == 0) return 0;
    if (!(pitch > 0.0f)) return 0;
    // Scrolling down makes the offset negative: -250 at pitch 100 is row 2, so item 6 with 3
    // columns. A positive offset gives row 0.
    const std::size_t first_row = to_count(std::floor(-offset / pitch));
    return std::min(first_row * columns, item_count - 1);
}

}  // namespace zyv::panel_kit
