/*
 * Builds the preset lists of the genre, artist and album walls. Each entry goes through two steps:
 * with() makes a default config and writes the values common to the three walls from a Look, then
 * a lambda for the wall's kind sets the remaining fields that its presets fix. Config fields set
 * in neither step keep their defaults. The lists are built at each call, so a caller can change
 * its copy freely.
 */
#include "panels/grid/grid_presets.h"

namespace zyv::panels::grid {

namespace {

// The values every wall's preset sets, one column of the five.
struct Look {
    // The tables below fill these by position, so the order is part of the meaning: two bools
    // swapped here would still compile and change the presets.
    float tile, dim, rounding, gap;
    bool search, vertical, letters, compact;
    bool spotlight;  // follows, glides back, dims and drains what is not playing
    bool labels;
    TitleAlign align;
};

// C has to own each field named here; a config without one fails to compile.
template <class C>
C with(const Look& l) {
    C c;
    c.tile = l.tile;
    c.dim = l.dim;
    c.rounding = l.rounding;
    c.gap = l.gap;
    c.search = l.search;
    c.vertical = l.vertical;
    c.letters = l.letters;
    c.letters_compact = l.compact;
    c.letters_side = LetterSide::end;
    c.follow_playing = c.resume_playing = c.smooth_follow = l.spotlight;
    c.dim_playing = c.desaturate_playing = l.spotlight;
    c.dim_always = false;
    c.labels = l.labels;
    c.query_source = QuerySource::global;
    c.label_align = l.align;
    return c;
}

constexpr auto L = TitleAlign::left;
constexpr auto C = TitleAlign::center;

}  // namespace

std::vector<std::pair<std::string, GenreGridConfig>> genre_grid_builtin_presets() {
    // The first genre entry reads as tile 256, dim 75, rounding 0, gap 0, then no search,
    // vertical, no letters, not compact, spotlight on, labels off and left alignment; after the
    // Look come counts and face.
    const auto genre = [](Look l, bool counts, TileFace face) {
        auto c = with<GenreGridConfig>(l);
        c.pick_filters = true;
        c.counts = counts;
        c.face = face;
        return c;
    };
    return {
        {"genre-grid-preset-spotlight",
         genre({256, 75, 0, 0, false, true, false, false, true, false, L}, false,
               TileFace::mosaic)},
        {"genre-grid-preset-compact",
         genre({96, 60, 6, 2, false, true, true, true, false, false, L}, false, TileFace::tinted)},
        {"genre-grid-preset-browse",
         genre({128, 60, 12, 12, true, true, true, false, false, true, C}, true, TileFace::tinted)},
        {"genre-grid-preset-shelf",
         genre({128, 60, 12, 8, false, false, false, false, false, true, C}, false,
               TileFace::tinted)},
        {"genre-grid-preset-cards",
         genre({128, 60, 20, 12, false, true, false, false, false, false, L}, false,
               TileFace::color)},
    };
}

std::vector<std::pair<std::string, ArtistGridConfig>> artist_grid_builtin_presets() {
    // The rounding of 100 in four of the five entries is the top of the wall-rounding slider's
    // range.
    const auto artist = [](Look l, bool counts, bool portraits) {
        auto c = with<ArtistGridConfig>(l);
        c.group = ArtistGroup::album_artist;
        c.pick_filters = true;
        c.portraits = portraits;
        c.counts = counts;
        return c;
    };
    return {
        {"artist-grid-preset-spotlight",
         artist({256, 75, 0, 0, false, true, false, false, true, false, L}, false, false)},
        {"artist-grid-preset-compact",
         artist({96, 60, 100, 2, false, true, true, true, false, false, L}, false, false)},
        {"artist-grid-preset-browse",
         artist({128, 60, 100, 12, true, true, true, false, false, true, C}, true, false)},
        {"artist-grid-preset-shelf",
         artist({128, 60, 100, 8, false, false, false, false, false, true, C}, false, false)},
        {"artist-grid-preset-portraits",
         artist({192, 60, 100, 16, false, true, false, false, false, true, C}, false, true)},
    };
}

std::vector<std::pair<std::string, GridConfig>> album_grid_builtin_presets() {
    // Only the title lines that differ between album presets; the artist line is on and the
    // last-played line off for all five.
    struct Lines {
        bool genre, year, added, duration, tracks;
    };
    const auto album = [](Look l, GridSort sort, Lines n) {
        auto c = with<GridConfig>(l);
        c.sort = sort;
        c.label_artist = true;
        c.label_genre = n.genre;
        c.label_year = n.year;
        c.label_added = n.added;
        c.label_last_played = false;
        c.label_duration = n.duration;
        c.label_tracks = n.tracks;
        return c;
    };
    // Leaves only the artist line switched on; the flags are stored even in presets whose labels
    // are off.
    const Lines none{false, false, false, false, false};
    return {
        {"grid-preset-spotlight",
         album({256, 75, 0, 0, false, true, false, false, true, false, L}, GridSort::artist, none)},
        {"grid-preset-compact",
         album({96, 60, 6, 2, false, true, true, true, false, false, L}, GridSort::artist, none)},
        {"grid-preset-browse", album({160, 60, 4, 12, true, true, true, false, false, true, C},
                                     GridSort::artist, {true, true, false, true, true})},
        {"grid-preset-shelf", album({128, 60, 4, 8, false, false, false, false, false, true, C},
                                    GridSort::artist, none)},
        {"grid-preset-new-arrivals",
         album({160, 60, 4, 12, false, true, false, false, false, true, L}, GridSort::added,
               {false, false, true, false, false})},
    };
}

}  // namespace zyv::panels::grid
