/*
 * Streams rows of `tracks` out of SQLite as TrackRow values. for_each_track_row binds an id window
 * to the cached statement, steps it, and passes each row that read_track_row decodes to the sink
 * before stepping again. The select list and the reader are tied by column position alone, so a
 * change to one needs the same change in the other.
 */
#include "library/store/track_rows.h"

namespace zyv::library {

// The half-open window lets a caller page without gaps or repeats: (0, 500] is followed by (500,
// 1000], with the last bound passed again as ?1.
const std::string_view kTrackRowStatement =
    "SELECT id, source, path, title, artist, album_artist, album, title_sort, artist_sort, "
    "album_artist_sort, album_sort, genre, year, disc_no, track_no, duration_ms, codec, bitrate, "
    "sample_rate, bit_depth, rating, added, rg_track_gain, rg_album_gain, bpm, bpm_source, sub, "
    "comment FROM tracks WHERE id > ?1 AND id <= ?2 AND source <> 'unknown' ORDER BY id";

namespace {

// Out-of-range values wrap instead of failing: for a 16-bit field, 65536 reads as 0 and -1 as
// 65535.
template <class T>
base::Result<T> low_bits(const sqlite::Statement& st, int column) {
    auto v = st.integer(column);
    if (!v) return base::fail(v.error());
    return static_cast<T>(static_cast<std::uint64_t>(*v));
}

// NULL stays an empty optional, so a missing gain or tempo can be told from a stored 0.0.
base::Result<std::optional<float>> real32(const sqlite::Statement& st, int column) {
    auto v = st.opt_real(column);
    if (!v) return base::fail(v.error());
    if (!*v) return std::optional<float>{};
    return std::optional<float>(static_cast<float>(**v));
}

}  // namespace

base::Result<TrackRow> read_track_row(const sqlite::Statement& st) {
    TrackRow row;
// The macro returns from read_track_row itself on a bad column, so a partly filled row never
// leaves the function.
#define ZYV_READ(field, expr)                        \
    do {                                             \
        auto v = (expr);                             \
        if (!v) return base::fail(v.error());        \
        row.field = *v;                              \
    } while (false)
    ZYV_READ(id, st.integer(0));
    row.source = st.text(1);
    row.path = st.text(2);
    row.title = st.text(3);
    row.artist = st.text(4);
    row.album_artist = st.text(5);
    row.album = st.text(6);
    row.title_sort = st.text(7);
    row.artist_sort = st.text(8);
    row.album_artist_sort = st.text(9);
    row.album_sort = st.text(10);
    row.genre = st.text(11);
    ZYV_READ(year, low_bits<std::uint16_t>(st, 12));
    ZYV_READ(disc_no, low_bits<std::uint16_t>(st, 13));
    ZYV_READ(track_no, low_bits<std::uint16_t>(st, 14));
    ZYV_READ(duration_ms, low_bits<std::uint32_t>(st, 15));
    row.codec = st.text(16);
    ZYV_READ(bitrate, low_bits<std::uint16_t>(st, 17));
    ZYV_READ(sample_rate, low_bits<std::uint32_t>(st, 18));
    ZYV_READ(bit_depth, low_bits<std::uint8_t>(st, 19));
    ZYV_READ(rating, low_bits<std::uint8_t>(st, 20));
    ZYV_READ(added, st.integer(21));
    ZYV_READ(rg_track_gain, real32(st, 22));
    ZYV_READ(rg_album_gain, real32(st, 23));
    ZYV_READ(bpm, real32(st, 24));
    {
        auto v = st.opt_integer(25);
        if (!v) return base::fail(v.error());
        // Only 1 and 2 pass; NULL and other numbers become 0, so readers of the row need no range
        // check.
        row.bpm_source = (*v && (**v == 1 || **v == 2)) ? static_cast<std::uint8_t>(**v) : 0;
    }
    ZYV_READ(sub, low_bits<std::uint16_t>(st, 26));
    row.comment = st.text(27);
#undef ZYV_READ
    return row;
}

base::Result<> for_each_track_row(sqlite::Connection& conn, std::int64_t after_id,
                                  std::int64_t last_id,
                                  const std::function<void(const TrackRow&)>& sink) {
    auto st = conn.cached(kTrackRowStatement);
    if (!st) return base::fail(st.error());
    if (auto b = (*st)->bind_all(after_id, last_id); !b) return b;
    for (;;) {
        auto more = (*st)->step();
        if (!more) return base::fail(more.error());
        if (!*more) return {};
        auto row = read_track_row(**st);
        if (!row) return base::fail(row.error());
        // A later read error does not take back rows already handed over.
        sink(*row);
    }
}

}  // namespace zyv::library
