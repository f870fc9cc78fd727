/*
 * Splits typed text at its first colon to pick which of an album's names it is compared with, then
 * makes that comparison. The parse returns a plain value and the match takes it back, so one parse
 * can serve many albums.
 */
#include "panels/grid/album_needle.h"

#include <array>

#include "base/ascii.h"
#include "panel_kit/nav/type_ahead.h"

namespace zyv::panels::grid {

namespace {

constexpr std::array<std::string_view, 13> kFields = {
    "title", "artist", "albumartist", "album",  "genre", "year", "folder",
    "codec", "source", "comment",     "rating", "plays", "added"};

}  // namespace

AlbumNeedle album_needle(std::string_view typed) {
    const auto colon = typed.find(':');
    if (colon == std::string_view::npos) return {NeedleMode::whole, std::string(typed)};
    const std::string_view prefix = typed.substr(0, colon);
    std::string_view field;
    // A hit stores the table's lower-case spelling, so the exact comparisons below hold for
    // "Artist:" too. "Artist:abba" gives album_artist with "abba", while "genre:rock" stays whole,
    // prefix included.
    for (const std::string_view f : kFields)
        if (base::ascii_iequals(prefix, f)) field = f;
    // Nothing is trimmed: "album: x" keeps its space, and "album:" alone gives an empty needle.
    const std::string rest(typed.substr(colon + 1));
    if (field == "title" || field == "album") return {NeedleMode::album, rest};
    if (field == "artist" || field == "albumartist") return {NeedleMode::album_artist, rest};
    // Another field (genre:, year:, …) or none: the text as typed.
    return {NeedleMode::whole, std::string(typed)};
}

bool album_needle_matches(const AlbumNeedle& needle, std::string_view album,
                          std::string_view album_artist) {
    switch (needle.mode) {
        case NeedleMode::album: return panel_kit::type_ahead_matches(album, needle.needle);
        case NeedleMode::album_artist:
            return panel_kit::type_ahead_matches(album_artist, needle.needle);
        case NeedleMode::whole:
            return panel_kit::type_ahead_matches(album, needle.needle) ||
                   panel_kit::type_ahead_matches(album_artist, needle.needle);
    }
    return false;
}

}  // namespace zyv::panels::grid
