/*
 * Computes the listing's layout and opacities. The column count from tile_geometry goes into
 * layout_slots, whose slots slot_height and slot_of_row then read. Nothing is stored here, so
 * slots must be cut again whenever the rows or the column count change.
 */
#include "panels/source_browser/source_slots.h"

#include <algorithm>
#include <cmath>

namespace zyv::panels::source_browser {

TileGeometry tile_geometry(double content_width) {
    TileGeometry g;
    // Written as a negation so that NaN also keeps the default geometry.
    if (!(content_width > 0)) return g;
    const double w = content_width - 16;
    g.columns = std::size_t(std::max(1.0, std::floor((w + kTileGap) / kTileStep)));
    const double c = double(g.columns);
    g.tile_width = std::max(kShelfTile, (w - (c - 1) * kTileGap) / c);
    g.line_height = g.tile_width + 60;
    return g;
}

std::vector<ListSlot> layout_slots(const std::vector<PageRow>& rows, std::size_t columns) {
    columns = std::max<std::size_t>(columns, 1);
    std::vector<ListSlot> slots;
    slots.reserve(rows.size());
    std::size_t i = 0;
    while (i < rows.size()) {
        slots.push_back({SlotKind::row, i, i + 1});
        const auto* section = std::get_if<SectionItem>(&rows[i]);
        if (!section || section->layout != zyv::plugins::Layout::tiles) {
            ++i;
            continue;
        }
        std::size_t e = i + 1;
        while (e < rows.size() && !std::holds_alternative<SectionItem>(rows[e])) ++e;
        // A tiles heading with nothing under it stays a single row.
        if (i + 1 < e) {
            slots.push_back({SlotKind::shelf, i + 1, e});
            i = e;
        } else {
            ++i;
        }
    }
    // A page that is one tiles section under its heading is a grid.
    if (slots.size() == 2 && slots[0] == ListSlot{SlotKind::row, 0, 1} &&
        slots[1].kind == SlotKind::shelf) {
        // Copied before the shelf is removed. With 10 tiles and 4 columns, [1, 11) becomes [1, 5),
        // [5, 9) and [9, 11).
        const auto [s, e] = std::pair(slots[1].first, slots[1].end);
        slots.pop_back();
        for (std::size_t k = s; k < e; k += columns)
            slots.push_back({SlotKind::tile_line, k, std::min(e, k + columns)});
    }
    return slots;
}

double slot_height(const ListSlot& slot, const TileGeometry& geometry) {
    switch (slot.kind) {
        case SlotKind::row: return kRowHeight;
        case SlotKind::shelf: return kShelfHeight;
        case SlotKind::tile_line: return geometry.line_height;
    }
    return kRowHeight;
}

std::size_t slot_of_row(const std::vector<ListSlot>& slots, std::size_t row) {
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (row >= slots[k].first && row < slots[k].end) return k;
    return slots.size();
}

double fade_opacity(double u) {
    // NaN also counts as finished, so a row cannot stay hidden.
    if (!(u < 1)) return 1;
    if (u <= 0) return 0;
    if (u < 0.5) return 2 * u * u;
    return 1 - (2 - 2 * u) * (2 - 2 * u) / 2;
}

double veil_opacity(double t) {
    if (t <= 0) return 1;
    if (t >= kVeilSeconds) return 0.45;
    const double e = 1 - std::pow(1 - t / kVeilSeconds, 5);
    return 1 - 0.55 * e;
}

double shelf_offset(double offset, double step, double max_offset) {
    // A negative max_offset counts as 0, which keeps the clamp's limits in order and a shelf that
    // fits unmoved.
    return std::clamp(offset + step, -std::max(0.0, max_offset), 0.0);
}

double shelf_wheel_step(double dx, double dy, bool in_lines) {
    const double d = dx != 0 ? dx : dy;
    return in_lines ? d * 20 : d;
}

}  // namespace zyv::panels::source_browser
