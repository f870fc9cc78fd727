/*
 * Turns short track descriptions into projections for the tests. Tracks become rows, rows go into
 * one builder per part, and the builders are merged, with the same fold flag given to both steps.
 * Two helpers translate between row numbers and track ids.
 */
#pragma once
// Small projections built in tests through the real builder and merge.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/projection/projection.h"
#include "library/projection/projection_builder.h"
#include "library/projection/projection_merge.h"
#include "library/track_row.h"

namespace zyv::library::testing {

// Tests fill this with designated initialisers, which must follow the declaration order, so moving
// a field can break them.
struct Track {
    TrackId id = 0;
    std::string title;
    std::string artist;
    std::string album;
    std::string album_artist;
    std::uint16_t year = 0;
    std::uint16_t disc_no = 0;
    std::uint16_t track_no = 0;
    std::string genre;
    std::string source = "local";
    std::string path;
    std::string title_sort;
    std::string artist_sort;
    std::string album_artist_sort;
    std::string album_sort;
    std::string codec;
    std::string comment;
    std::uint32_t duration_ms = 0;
    std::uint16_t bitrate = 0;
    std::uint32_t sample_rate = 0;
    std::uint8_t bit_depth = 0;
    std::uint8_t rating = 0;
    std::int64_t added = 0;
    std::optional<float> track_gain;
    std::optional<float> album_gain;
    std::optional<float> bpm;
    std::uint16_t sub = 0;
};

// A field added to Track reaches the projection only if it is copied here.
inline TrackRow to_row(const Track& t) {
    TrackRow r;
    r.id = t.id;
    r.source = t.source;
    r.path = t.path;
    r.title = t.title;
    r.artist = t.artist;
    r.album_artist = t.album_artist;
    r.album = t.album;
    r.title_sort = t.title_sort;
    r.artist_sort = t.artist_sort;
    r.album_artist_sort = t.album_artist_sort;
    r.album_sort = t.album_sort;
    r.genre = t.genre;
    r.year = t.year;
    r.disc_no = t.disc_no;
    r.track_no = t.track_no;
    r.duration_ms = t.duration_ms;
    r.codec = t.codec;
    r.bitrate = t.bitrate;
    r.sample_rate = t.sample_rate;
    r.bit_depth = t.bit_depth;
    r.rating = t.rating;
    r.added = t.added;
    r.rg_track_gain = t.track_gain;
    r.rg_album_gain = t.album_gain;
    r.bpm = t.bpm;
    r.sub = t.sub;
    r.comment = t.comment;
    return r;
}

inline ProjectionBuilder make_builder(const std::vector<Track>& tracks, bool fold = false) {
    auto b = new_projection_builder(fold);
    for (const auto& t : tracks) push_track_row(b, to_row(t));
    return b;
}

/// Tracks split over `parts` loader parts, merged as a full load does.
inline Projection make_projection(const std::vector<Track>& tracks, bool fold = false,
                                  std::size_t parts = 1) {
    std::vector<ProjectionBuilder> builders;
    // Rounded up so that no track is left over: 5 tracks in 4 parts give chunks of 2. The max
    // keeps the divisor above zero.
    const std::size_t chunk = (tracks.size() + parts - 1) / std::max<std::size_t>(parts, 1);
    for (std::size_t k = 0; k < parts; ++k) {
        // Both ends are clamped because rounding up can use up the tracks early: 5 tracks in 4
        // parts give [0,2), [2,4), [4,5) and [5,5), and the last, empty builder is still merged.
        const std::size_t lo = std::min(tracks.size(), k * chunk);
        const std::size_t hi = std::min(tracks.size(), lo + chunk);
        builders.push_back(
            make_builder(std::vector<Track>(tracks.begin() + lo, tracks.begin() + hi), fold));
    }
    return merge_projection_parts(std::move(builders), fold);
}

/// The track ids of rows, for readable expectations.
inline std::vector<TrackId> ids_of(const Projection& p, const std::vector<RowIndex>& rows) {
    // at() throws on a row past the end instead of reading outside the vector.
    std::vector<TrackId> out;
    for (auto r : rows) out.push_back(p.ids.at(r));
    return out;
}

/// The live rows by track id (removed rows left out).
inline std::unordered_map<TrackId, RowIndex> row_map(const Projection& p) {
    // After a patch the old and new versions of a track share an id, so skipping removed rows
    // makes the map name the new one. The map is a snapshot and does not follow later patches.
    std::unordered_map<TrackId, RowIndex> m;
    for (RowIndex r = 0; r < p.row_count(); ++r)
        if (!p.removed[r]) m[p.ids[r]] = r;
    return m;
}

}  // namespace zyv::library::testing
