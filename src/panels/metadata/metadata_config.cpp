/*
 * Supplies the starting values, the saved form and the ready-made variants of a panel's settings.
 * The default field list is derived from the catalogue's flags, and the presets are default
 * records with a few members changed, so a changed default reaches each preset that does not
 * override it. Opacity is kept as a raw percent and becomes a usable fraction only in the last
 * function.
 */
#include "panels/metadata/metadata_config.h"

#include <algorithm>
#include <cmath>

#include "panels/metadata/field_catalog.h"

namespace zyv::panels::metadata {

// Runs as the initialiser of `shown`, so a default-constructed record gets its own copy of the
// keys.
std::vector<std::string> default_field_keys() {
    std::vector<std::string> keys;
    for (const auto& f : field_keys())
        if (f.default_on) keys.emplace_back(f.key);
    return keys;
}

const core::Fields<MetadataConfig>& MetadataConfig::fields() {
    using R = MetadataConfig;
    using core::field;
    // Built once on the first call and shared afterwards. The strings are the saved names and may
    // differ from the members: "fields" is bound to `shown`.
    static const core::Fields<R> f = {
        field("source", &R::source),
        field("align", &R::align),
        field("valign", &R::valign),
        field("cover", &R::cover),
        field("cover_opacity", &R::cover_opacity),
        field("hide_empty", &R::hide_empty),
        field("display", &R::display),
        field("stripes", &R::stripes),
        field("row_borders", &R::row_borders),
        field("fields", &R::shown),
    };
    return f;
}

MetadataConfig metadata_config_default() {
    return MetadataConfig{};
}

std::vector<std::pair<std::string, MetadataConfig>> metadata_presets() {
    std::vector<std::pair<std::string, MetadataConfig>> out;
    {
        auto c = metadata_config_default();
        c.shown = {
            "title_sort", "artist_sort", "album", "album_sort", "album_artist", "album_artist_sort",
            "disc",       "track",       "genre", "year",       "bpm",          "cover",
            "lyrics",     "missing",     "file"};
        c.cover = false;
        // The one preset that switches off hiding of empty fields.
        c.hide_empty = false;
        c.display = MetadataDisplay::table;
        c.row_borders = true;
        c.source = MetadataSource::selected;
        c.valign = VAlign::top;
        out.emplace_back("metadata-preset-tagging", std::move(c));
    }
    {
        auto c = metadata_config_default();
        c.shown = {"duration",   "codec", "bitrate", "sample_rate", "bit_depth", "gain_track",
                   "gain_album", "size",  "file",    "folder",      "copies"};
        c.cover = false;
        c.display = MetadataDisplay::table;
        c.valign = VAlign::top;
        out.emplace_back("metadata-preset-technical", std::move(c));
    }
    {
        auto c = metadata_config_default();
        c.shown = {
            "plays",        "rating",           "rank",         "recent_plays",      "last_played",
            "first_played", "lastfm_listeners", "lastfm_plays", "lastfm_user_plays", "lastfm_loved",
            "lastfm_tags"};
        c.cover_opacity = 45.0f;
        out.emplace_back("metadata-preset-listening", std::move(c));
    }
    {
        auto c = metadata_config_default();
        c.shown = {"album", "year"};
        c.cover_opacity = 60.0f;
        c.align = Align::center;
        out.emplace_back("metadata-preset-minimal", std::move(c));
    }
    {
        // Leaves `shown` alone, so this preset keeps the catalogue's default fields.
        auto c = metadata_config_default();
        c.cover = false;
        c.source = MetadataSource::library;
        c.align = Align::center;
        out.emplace_back("metadata-preset-overview", std::move(c));
    }
    return out;
}

float cover_layer_opacity(float percent) {
    // Tested before the clamp, because clamping would let NaN through. Finite input scales as 30
    // to 0.3, while 150 ends at 1 and -5 at 0.
    if (!std::isfinite(percent)) return 0.0f;
    return std::clamp(percent / 100.0f, 0.0f, 1.0f);
}

}  // namespace zyv::panels::metadata
