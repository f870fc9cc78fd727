#pragma once
// The saved configurations of the three tile walls (kinds "album grid",
// "artist grid", "genre grid"): one flat object each, the chrome keys first,
// then the wall's own keys in writing order. The float setters drop values
// that are not finite, and the writer leaves such a value out, so a saved
// wall never carries a null its reader would refuse.

#include <cstdint>
#include <string>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panels/common/finite.h"
#include "panels/common/letter_rail.h"
#include "panels/common/playing_focus.h"

namespace zyv::panels::grid {

using core::ArtistGroup;
using core::GridSort;
using core::LetterSide;
using core::QuerySource;
using core::TileFace;
using core::TitleAlign;

struct GridConfig : PlayingFocus, LetterRail {
    core::PanelChrome chrome;
    std::string query;
    bool search = false;
    QuerySource query_source = QuerySource::global;
    bool vertical = true;
    GridSort sort = GridSort::artist;
    float tile = 192.0f;
    float rounding = 0.0f;
    float gap = 0.0f;
    bool labels = false;
    TitleAlign label_align = TitleAlign::left;
    bool label_artist = true;
    bool label_genre = false;
    bool label_year = false;
    bool label_added = false;
    bool label_last_played = false;
    bool label_duration = false;
    bool label_tracks = false;
    std::uint64_t scroll = 0;
    ZYV_RECORD(GridConfig)
};

struct ArtistGridConfig : PlayingFocus, LetterRail {
    core::PanelChrome chrome;
    std::string query;
    bool search = false;
    QuerySource query_source = QuerySource::global;
    ArtistGroup group = ArtistGroup::album_artist;
    bool vertical = true;
    float tile = 160.0f;
    bool pick_filters = true;
    bool portraits = false;
    float rounding = 100.0f;
    float gap = 8.0f;
    bool labels = true;
    TitleAlign label_align = TitleAlign::left;
    bool counts = true;
    std::uint64_t scroll = 0;
    ZYV_RECORD(ArtistGridConfig)
};

struct GenreGridConfig : PlayingFocus, LetterRail {
    core::PanelChrome chrome;
    std::string query;
    bool search = false;
    QuerySource query_source = QuerySource::global;
    bool vertical = true;
    float tile = 160.0f;
    bool pick_filters = true;
    TileFace face = TileFace::tinted;
    float rounding = 12.0f;
    float gap = 8.0f;
    bool labels = true;
    TitleAlign label_align = TitleAlign::left;
    bool counts = true;
    std::uint64_t scroll = 0;
    ZYV_RECORD(GenreGridConfig)
};

/// The float options every wall has; a value that is not finite is ignored.
template <class C>
void set_tile(C& c, float v) {
    set_finite(c.tile, v);
}
template <class C>
void set_gap(C& c, float v) {
    set_finite(c.gap, v);
}
template <class C>
void set_rounding(C& c, float v) {
    set_finite(c.rounding, v);
}
template <class C>
void set_dim(C& c, float v) {
    set_finite(c.dim, v);
}

}  // namespace zyv::panels::grid
