/*
 * Copies columns of stepped SQLite rows into plain structs. The readers pick columns by number, so
 * the SELECT list in a caller and the indexes here must change together. The list readers go
 * through each_row and give back either the full vector or an error, while remaining_entry_ids
 * keeps what it could read. Numbers that go into narrow fields follow one of two policies: strict
 * refuses a value outside the field's range, clamped pulls it to a bound.
 */
#include "library/playlists/list_rows.h"

#include <algorithm>
#include <limits>

#include "library/sqlite/error.h"
#include "library/store/query_helpers.h"

namespace zyv::library {
namespace {

// Compares as unsigned 64-bit only after the sign test, so a negative value cannot pass as a huge
// one. For a std::uint8_t field 255 passes and 256 fails with an OutOfRange error naming the value
// and the column.
template <class T>
base::Result<T> strict(const sqlite::Statement& st, int column) {
    auto v = st.integer(column);
    if (!v) return base::fail(v.error());
    if (*v < 0 || static_cast<std::uint64_t>(*v) > std::numeric_limits<T>::max()) {
        return base::fail(sqlite::make_error(sqlite::ErrorKind::OutOfRange,
                                             "value " + std::to_string(*v) + " out of range in column " +
                                                 std::to_string(column)));
    }
    return static_cast<T>(*v);
}

// Only a failed read is an error here; with bounds 0 and 100, -3 becomes 0 and 250 becomes 100.
base::Result<std::int64_t> clamped(const sqlite::Statement& st, int column, std::int64_t lo, std::int64_t hi) {
    auto v = st.integer(column);
    if (!v) return base::fail(v.error());
    return std::clamp(*v, lo, hi);
}

}  // namespace

// Assigns the value or returns the error from the enclosing function or lambda. The do/while makes
// it a single statement, and zyv_v keeps expr from being evaluated twice.
#define ZYV_GET(target, expr)                         \
    do {                                              \
        auto zyv_v = (expr);                          \
        if (!zyv_v) return base::fail(zyv_v.error()); \
        target = *zyv_v;                              \
    } while (false)

base::Result<std::vector<PlaylistSummary>> read_playlist_summaries(sqlite::Statement& st) {
    std::vector<PlaylistSummary> out;
    ZYV_TRY(detail::each_row(st, [&](sqlite::Statement& s) -> base::Result<> {
        PlaylistSummary p;
        ZYV_GET(p.id, s.integer(0));
        p.name = s.text(1);
        ZYV_GET(p.count, s.integer(2));
        std::int64_t fav = 0, kind = 0;
        ZYV_GET(fav, s.integer(3));
        ZYV_GET(kind, s.integer(4));
        p.favourite = fav != 0;
        p.smart = kind == 1;  // the library lists any other kind as a plain one
        out.push_back(std::move(p));
        return {};
    }));
    return out;
}

base::Result<std::vector<PlaylistEntry>> read_playlist_entries(sqlite::Statement& st) {
    std::vector<PlaylistEntry> out;
    ZYV_TRY(detail::each_row(st, [&](sqlite::Statement& s) -> base::Result<> {
        PlaylistEntry e;
        ZYV_GET(e.entry_id, s.integer(0));
        ZYV_GET(e.track_id, s.integer(1));
        e.title = s.text(2);
        e.artist = s.text(3);
        e.album = s.text(4);
        e.album_artist = s.text(5);
        ZYV_GET(e.year, strict<std::uint16_t>(s, 6));
        e.genre = s.text(7);
        ZYV_GET(e.duration_ms, strict<std::uint32_t>(s, 8));
        e.codec = s.text(9);
        // At 16 bits, 65535 is the highest bitrate taken; 65536 ends the list with an error.
        ZYV_GET(e.bitrate, strict<std::uint16_t>(s, 10));
        ZYV_GET(e.sample_rate, strict<std::uint32_t>(s, 11));
        ZYV_GET(e.bit_depth, strict<std::uint8_t>(s, 12));
        ZYV_GET(e.rating, strict<std::uint8_t>(s, 13));
        e.path = s.text(14);
        e.source = s.text(15);
        out.push_back(std::move(e));
        return {};
    }));
    return out;
}

base::Result<std::vector<ExportLine>> read_export_lines(sqlite::Statement& st) {
    std::vector<ExportLine> out;
    ZYV_TRY(detail::each_row(st, [&](sqlite::Statement& s) -> base::Result<> {
        std::int64_t ms = 0;
        ZYV_GET(ms, s.integer(3));
        // Wrapping add like the stored arithmetic; durations are never near the edge.
        const auto sum = static_cast<std::int64_t>(static_cast<std::uint64_t>(ms) + 500u);
        // Rounds to the nearest second: 1499 ms plus 500 gives 1999 and so 1, while 1500 ms gives
        // 2000 and so 2.
        out.push_back({std::string(s.text(0)), std::string(s.text(1)), std::string(s.text(2)), sum / 1000});
        return {};
    }));
    return out;
}

// Works on the row the caller has already stepped to; it neither steps nor resets the statement.
base::Result<BookmarkTrack> read_bookmark_track(const sqlite::Statement& s) {
    BookmarkTrack t;
    t.path = s.text(6);
    std::int64_t v = 0;
    ZYV_GET(v, clamped(s, 7, 0, INT64_MAX));
    t.sub = static_cast<std::uint16_t>(v);
    t.title = s.text(8);
    t.artist = s.text(9);
    t.album = s.text(10);
    ZYV_GET(v, clamped(s, 11, 0, INT64_MAX));
    t.duration_ms = static_cast<std::uint32_t>(v);
    t.genre = s.text(12);
    ZYV_GET(v, clamped(s, 13, 0, 65535));
    t.year = static_cast<std::uint16_t>(v);
    ZYV_GET(v, clamped(s, 14, 0, 65535));
    t.track_no = static_cast<std::uint16_t>(v);
    // A stored rating of 140 is read as 100 and one of -5 as 0, so the cast to eight bits loses
    // nothing.
    ZYV_GET(v, clamped(s, 15, 0, 100));
    t.rating = static_cast<std::uint8_t>(v);
    t.source = s.text(16);
    return t;
}

base::Result<std::vector<TrackLocation>> read_collection_paths(sqlite::Statement& st, const SourceName& source) {
    std::vector<TrackLocation> out;
    ZYV_TRY(detail::each_row(st, [&](sqlite::Statement& s) -> base::Result<> {
        // SQLite would convert a number or blob to text on request, so the storage class is
        // checked first. Null passes this check.
        if (s.storage(0) != sqlite::Storage::Text && !s.is_null(0)) {
            return base::fail(sqlite::make_error(sqlite::ErrorKind::InvalidColumnType, "collection path is not text"));
        }
        out.push_back({source, std::string(s.text(0)), 0});
        return {};
    }));
    return out;
}

// Feeds move_playlist_entries, which splices the moved block into this list, so the statement has
// to yield the rows in playlist order.
std::vector<std::int64_t> remaining_entry_ids(sqlite::Statement& st, const std::unordered_set<std::int64_t>& moving) {
    std::vector<std::int64_t> out;
    for (;;) {
        auto more = st.step();
        if (!more || !*more) break;
        auto id = st.integer(0);
        if (id && !moving.count(*id)) out.push_back(*id);
    }
    return out;
}

#undef ZYV_GET

}  // namespace zyv::library
