/*
 * Ties the panel's configuration to its saved keys and derives from it the values the panel draws
 * with. The field table serves reading and writing, while playlists_looks and taken_pieces work on
 * copies and leave the stored values alone. The built-in piece rows live here too, as shared
 * constants.
 */
#include "panels/playlists/playlists_config.h"

#include <algorithm>
#include <cmath>

namespace zyv::panels::playlists {

using core::field;
using core::Omit;

const core::Fields<PlaylistsConfig>& PlaylistsConfig::fields() {
    using R = PlaylistsConfig;
    // Built once, on the first call, and shared by later ones.
    static const core::Fields<R> f = [] {
        core::Fields<R> f = {
            field("expanded", &R::expanded),
            field("reversed", &R::reversed),
            field("headers", &R::headers),
            field("columns", &R::columns),
            field("search", &R::search),
            field("query_source", &R::query_source),
            field("query", &R::query),
            field("row_height", &R::row_height, {.omit = Omit::WhenEmpty}),
            field("head_height", &R::head_height, {.omit = Omit::WhenEmpty}),
            field("row_spacing", &R::row_spacing),
            field("head_text", &R::head_text),
        };
        // The art settings are inherited from HeadingArt, so they come from its shared helper
        // instead of being named here, between the two halves of the table.
        add_heading_art(f);
        const core::Fields<R> rest = {
            field("header_flush", &R::header_flush),
            field("header_compact", &R::header_compact),
            field("header_name_line", &R::header_name_line),
            field("header_meta_line", &R::header_meta_line),
            field("compact_plays", &R::compact_plays),
            field("stripes", &R::stripes),
            field("row_borders", &R::row_borders),
            field("follow_playing", &R::follow_playing),
            field("resume_playing", &R::resume_playing),
            field("smooth_follow", &R::smooth_follow),
            field("scroll_row", &R::scroll_row),
        };
        f.insert(f.end(), rest.begin(), rest.end());
        return f;
    }();
    return f;
}

PlaylistsConfig playlists_config_default() {
    return {};
}

base::Result<PlaylistsConfig> playlists_config_from_json(const core::Json& value) {
    return core::config_from_json<PlaylistsConfig>(value);
}

// The rounding is taken from the configuration again after the shared resolving, so a finite value
// passes unchanged, even a negative one; infinity and NaN become 0.
PlaylistsLooks playlists_looks(const PlaylistsConfig& c) {
    PlaylistsLooks r = resolve_table_looks(c, 24.f);
    // Used as stored, but a value JSON cannot hold must not reach the saved layout.
    r.art_rounding = std::isfinite(c.art_rounding) ? c.art_rounding : 0.f;
    return r;
}

// Artist, spacer, artist, spacer, year becomes artist, spacer, spacer, year. The first piece is
// always kept, so a stored list that is not empty never comes out empty, and the fallback is used
// only for an empty one.
std::vector<HeadPiece> taken_pieces(const std::vector<HeadPiece>& stored,
                                    const std::vector<HeadPiece>& fallback) {
    if (stored.empty()) return fallback;
    std::vector<HeadPiece> out;
    for (HeadPiece p : stored) {
        const bool repeats = p == HeadPiece::spacer || p == HeadPiece::divider;
        if (!repeats && std::find(out.begin(), out.end(), p) != out.end()) continue;
        out.push_back(p);
    }
    return out;
}

// This and the two rows below return a reference to a function's static list, which stays valid
// for the rest of the program, so callers may keep it.
const std::vector<HeadPiece>& default_compact_pieces() {
    using P = HeadPiece;
    static const std::vector<P> v = {P::artist, P::album, P::spacer, P::year};
    return v;
}
const std::vector<HeadPiece>& default_name_pieces() {
    using P = HeadPiece;
    static const std::vector<P> v = {P::artist, P::spacer, P::year};
    return v;
}
const std::vector<HeadPiece>& default_meta_pieces() {
    using P = HeadPiece;
    static const std::vector<P> v = {P::album, P::spacer, P::genre, P::quality, P::tracks, P::time};
    return v;
}

}  // namespace zyv::panels::playlists
