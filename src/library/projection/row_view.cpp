/*
 * Builds the display record of a row by resolving its pool ids to names and converting stored
 * integers to display units. track_row checks the row once and then reads the columns; the small
 * helpers serve it and callers that need a single value.
 */
#include "library/projection/row_view.h"

#include <cstdlib>

namespace zyv::library {

std::optional<float> gain_db(std::int16_t stored) noexcept {
    if (stored == no_gain) return std::nullopt;
    // Hundredths to dB: a stored -650 becomes -6.5.
    return static_cast<float>(stored) / 100.0f;
}

std::string_view row_title_sort(const Projection& p, RowIndex row) {
    return p.title_sorts ? arena_str(p.title_sorts->raw, row) : std::string_view();
}

PoolId row_comment_id(const Projection& p, RowIndex row) {
    return p.comment ? p.comment->at(row) : 0;
}

std::optional<float> row_gain(const Projection& p, RowIndex row, bool album_first) {
    const auto track = gain_db(p.track_gain.at(row));
    const auto album = gain_db(p.album_gain.at(row));
    // With album_first and no album gain the track gain is used, and the reverse otherwise; none
    // results only when both are missing.
    return album_first ? (album ? album : track) : (track ? track : album);
}

bool row_is_saved(const Projection& p, RowIndex row) { return p.saved_rows.contains(row); }

RowView track_row(const Projection& p, RowIndex r) {
    // The unchecked column reads below rely on this test.
    if (r >= p.row_count()) std::abort();  // broken invariant
    RowView v;
    v.title = arena_str(p.titles, r);
    v.artist = p.artist_pool.names.at(p.artist[r]);
    v.album_artist = p.album_artist_pool.names.at(p.album_artist[r]);
    v.album = p.album_pool.names.at(p.album[r]);
    v.genre = p.genre_pool.names.at(p.genre[r]);
    v.codec = p.codec_pool.names.at(p.codec[r]);
    v.folder = p.folder_pool.names.at(p.folder[r]);
    v.source = p.source_pool.names.at(p.source[r]);
    v.comment = p.comment_pool.names.at(row_comment_id(p, r));
    v.title_sort = row_title_sort(p, r);
    v.artist_sort = pool_sort_name(p.artist_pool, p.artist[r]);
    v.album_artist_sort = pool_sort_name(p.album_artist_pool, p.album_artist[r]);
    v.album_sort = pool_sort_name(p.album_pool, p.album[r]);
    v.added = p.added[r];
    v.duration_ms = p.duration_ms[r];
    v.sample_rate = p.sample_rate[r];
    // Plays and rating can change while the projection is shared, hence the atomic loads.
    v.plays = p.plays.load(r);
    v.year = p.year[r];
    v.disc_no = p.disc_no[r];
    v.track_no = p.track_no[r];
    v.bitrate = p.bitrate[r];
    v.sub = p.sub[r];
    v.bpm_source = p.bpm_source[r];
    v.bit_depth = p.bit_depth[r];
    v.rating = p.rating.load(r);
    v.track_gain = gain_db(p.track_gain[r]);
    v.album_gain = gain_db(p.album_gain[r]);
    // Zero means no tempo and leaves bpm unset; 12850 gives 128.5.
    if (p.bpm[r] != 0) v.bpm = static_cast<float>(p.bpm[r]) / 100.0f;
    return v;
}

}  // namespace zyv::library
