#pragma once
// The sizes the library and playlists tables draw with, resolved from what
// their configurations store, and written back into the state they dump as
// the sizes they drew with.

#include <algorithm>
#include <cmath>

#include "core/json/codec.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels {

/// `value` when finite, else `fallback`, then within lo..hi.
inline float clamp_finite(float value, float fallback, float lo, float hi) {
    return std::clamp(std::isfinite(value) ? value : fallback, lo, hi);
}

/// The art beside a group heading and the room around the heading, stored
/// alike by both tables.
struct HeadingArt {
    float art_rounding = 0;
    core::ArtSide art_side = core::ArtSide::left;
    float art_margin = 0;
    float header_gap_above = 0;
    float header_gap_below = 0;
    bool header_art = true;
    bool operator==(const HeadingArt&) const = default;
};

/// Its keys, in writing order, into the field table of record `R`.
template <class R>
void add_heading_art(core::Fields<R>& f) {
    using core::inherited_field;
    f.push_back(inherited_field<R>("art_rounding", &R::art_rounding));
    f.push_back(inherited_field<R>("art_side", &R::art_side));
    f.push_back(inherited_field<R>("art_margin", &R::art_margin));
    f.push_back(inherited_field<R>("header_gap_above", &R::header_gap_above));
    f.push_back(inherited_field<R>("header_gap_below", &R::header_gap_below));
    f.push_back(inherited_field<R>("header_art", &R::header_art));
}

/// The sizes a table draws with, each clamped (a value that is not finite
/// read as its default).
struct TableLooks {
    float row_height = 24;
    float head_height = 24;
    float row_spacing = 0;
    float head_text = 16;
    float art_rounding = 0;
    float art_margin = 0;
    float header_gap_above = 0;
    float header_gap_below = 0;
    bool operator==(const TableLooks&) const = default;
};

/// A stored row height when finite (within 18..138), else `row_default`; the
/// heading's likewise (18..234), else the row's; the other sizes within
/// their ranges.
template <class Config>
TableLooks resolve_table_looks(const Config& c, float row_default) {
    TableLooks r;
    r.row_height = c.row_height && std::isfinite(*c.row_height)
                       ? std::clamp(*c.row_height, 18.f, 138.f)
                       : row_default;
    r.head_height = c.head_height && std::isfinite(*c.head_height)
                        ? std::clamp(*c.head_height, 18.f, 234.f)
                        : r.row_height;
    r.row_spacing = clamp_finite(c.row_spacing, 0, 0, 128);
    r.head_text = clamp_finite(c.head_text, 16, 8, 104);
    r.art_rounding = clamp_finite(c.art_rounding, 0, 0, 128);
    r.art_margin = clamp_finite(c.art_margin, 0, 0, 64);
    r.header_gap_above = clamp_finite(c.header_gap_above, 0, 0, 96);
    r.header_gap_below = clamp_finite(c.header_gap_below, 0, 0, 96);
    return r;
}

/// The sizes a table drew with, into the configuration its state dump holds.
template <class Config>
void store_table_looks(Config& out, const TableLooks& looks) {
    out.row_height = looks.row_height;
    out.head_height = looks.head_height;
    out.row_spacing = looks.row_spacing;
    out.head_text = looks.head_text;
    out.art_rounding = looks.art_rounding;
    out.art_margin = looks.art_margin;
    out.header_gap_above = looks.header_gap_above;
    out.header_gap_below = looks.header_gap_below;
}

}  // namespace zyv::panels
