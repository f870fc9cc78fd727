#pragma once
// The source browser listing's geometry: the page's rows cut into the slots
// of one virtual list (single rows, shelves of tiles under a tiles heading,
// or the lines of a grid when the page is one tiles section), the tile
// columns and sizes the listing's width gives, the fade of appended rows and
// the veil over a page being opened, and a shelf's scroll offset. Pure
// functions of their arguments; the panel calls them on the UI thread.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "panels/source_browser/source_page.h"

namespace zyv::panels::source_browser {

enum class SlotKind : std::uint8_t { row = 0, shelf = 1, tile_line = 2 };

/// Rows [first, end): one row for `row`, the tiles of a shelf or of a line.
struct ListSlot {
    SlotKind kind = SlotKind::row;
    std::size_t first = 0;
    std::size_t end = 0;
    bool operator==(const ListSlot&) const = default;
};

inline constexpr double kRowHeight = 40;
inline constexpr double kShelfHeight = 172;
inline constexpr double kShelfTile = 112;
inline constexpr double kTileGap = 12;
inline constexpr double kTileStep = 124;  // a tile and its gap
inline constexpr double kFadeSeconds = 0.35;
inline constexpr double kVeilSeconds = 0.35;

/// Tile columns and sizes from the listing's measured width in pixels
/// (0 or less: not measured yet, 4 columns of 112).
struct TileGeometry {
    std::size_t columns = 4;
    double tile_width = kShelfTile;
    double line_height = kShelfTile + 60;
};
TileGeometry tile_geometry(double content_width);

/// The slot list of the page's rows for `columns` tile columns (at least 1).
std::vector<ListSlot> layout_slots(const std::vector<PageRow>& rows, std::size_t columns);
/// The height of a slot: rows 40, shelves 172, tile lines the geometry's.
double slot_height(const ListSlot& slot, const TileGeometry& geometry);
/// The first slot holding `row`; the slot count when none does.
std::size_t slot_of_row(const std::vector<ListSlot>& slots, std::size_t row);

/// The opacity of a fading row `u` = elapsed / 0.35 s into its fade:
/// quadratic ease in and out, 1 from u = 1 on.
double fade_opacity(double u);
/// The listing's opacity `t` seconds after a page began opening: from 1 to
/// 0.45 over 0.35 s (ease out, fifth power), then 0.45.
double veil_opacity(double t);

/// A shelf's horizontal offset moved by `step` (positive towards the
/// start): 0 at the start, negative towards the end, never past
/// -`max_offset` or 0.
double shelf_offset(double offset, double step, double max_offset);
/// The step of a wheel event over a shelf with Shift held: the horizontal
/// delta, else the vertical one; deltas in lines count 20 px each.
double shelf_wheel_step(double dx, double dy, bool in_lines);

}  // namespace zyv::panels::source_browser
