/*
 * Writes whole track rows for a source through one upsert statement, and keeps placeholder rows
 * under the source 'unknown' for songs known by artist and title alone. save_source_tracks wraps
 * upsert_source_tracks in a transaction; a caller that already holds one uses the latter directly.
 * Placeholder rows store the result of stub_key as their path, so texts with the same key lead to
 * the same row. The lookups differ in strictness: track_details_by_path reports what it can't
 * read, while track_artist_title passes over it.
 */
#include "library/store/source_tracks.h"

#include <chrono>
#include <limits>

#include "library/fold_text.h"
#include "library/song/song_key.h"
#include "library/sqlite/error.h"
#include "library/store/query_helpers.h"
#include "library/text_trim.h"

namespace zyv::library {

using detail::each_row;
using sqlite::Statement;

std::int64_t unix_seconds_now() {
    using namespace std::chrono;
    const auto s = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    return s < 0 ? 0 : s;
}

namespace {

// The (source, path, sub) triple identifies a row. `added` is inserted but missing from the update
// list, which is what preserves the first time. A column added to the INSERT needs a line in the
// update part as well, or rows already stored will not receive new values. For the rating, a
// stored 80 survives an incoming 0 but is replaced by an incoming 60.
constexpr std::string_view kUpsert = R"(
INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, genre, year, disc_no,
    track_no, duration_ms, codec, bitrate, sample_rate, bit_depth, rating, added, size, mtime,
    remote_url, remote_live, title_sort, artist_sort, album_artist_sort, album_sort)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20,
    ?21, ?22, ?23, ?24, ?25, ?26)
ON CONFLICT (source, path, sub) DO UPDATE SET
    title = excluded.title, artist = excluded.artist, album_artist = excluded.album_artist,
    album = excluded.album, genre = excluded.genre,
    title_sort = excluded.title_sort, artist_sort = excluded.artist_sort,
    album_artist_sort = excluded.album_artist_sort, album_sort = excluded.album_sort,
    year = excluded.year, disc_no = excluded.disc_no, track_no = excluded.track_no,
    duration_ms = excluded.duration_ms, codec = excluded.codec, bitrate = excluded.bitrate,
    sample_rate = excluded.sample_rate, bit_depth = excluded.bit_depth,
    size = excluded.size, mtime = excluded.mtime, remote_url = excluded.remote_url,
    remote_live = excluded.remote_live,
    rating = CASE WHEN excluded.rating <> 0 THEN excluded.rating ELSE tracks.rating END
)";

// The arguments follow the placeholders ?1 to ?26 of kUpsert by position, so both have to change
// together.
base::Result<> bind_upsert(Statement& st, std::string_view source, const TrackUpsert& t,
                           std::int64_t added) {
    return st.bind_all(source, t.path, t.sub, t.title, t.artist, t.album_artist, t.album, t.genre,
                       t.year, t.disc_no, t.track_no, t.duration_ms, t.codec, t.bitrate,
                       t.sample_rate, t.bit_depth, t.rating, added, t.size, t.mtime, t.remote_url,
                       t.remote_live ? 1 : 0, t.title_sort, t.artist_sort, t.album_artist_sort,
                       t.album_sort);
}

// Narrows a column to T only after checking that the value fits. A plain cast would wrap without
// notice: 65536 read as a 16-bit number would become 0.
template <class T>
base::Result<T> ranged(const Statement& st, int column) {
    auto v = st.integer(column);
    if (!v) return base::fail(v.error());
    if (*v < 0 || static_cast<std::uint64_t>(*v) > std::numeric_limits<T>::max()) {
        return base::fail(sqlite::make_error(
            sqlite::ErrorKind::OutOfRange,
            "value " + std::to_string(*v) + " out of range in column " + std::string(st.column_name(column))));
    }
    return static_cast<T>(*v);
}

}  // namespace

base::Result<> upsert_source_tracks(sqlite::Connection& conn, std::string_view source,
                                    std::span<const TrackUpsert> rows) {
    auto st = conn.cached(kUpsert);
    if (!st) return base::fail(st.error());
    // Taken once for the batch, so rows first inserted by the same call share one `added` time.
    const std::int64_t added = unix_seconds_now();
    // The same cached statement serves every row. It has to be reset before the next bind, because
    // SQLite refuses to bind to a statement that was stepped and not reset.
    for (const TrackUpsert& row : rows) {
        (*st)->reset();
        ZYV_TRY(bind_upsert(**st, source, row, added));
        ZYV_TRY((*st)->run());
    }
    return {};
}

base::Result<> save_source_tracks(sqlite::Connection& conn, std::string_view source,
                                  std::span<const TrackUpsert> rows) {
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    ZYV_TRY(upsert_source_tracks(conn, source, rows));
    return tx->commit();
}

// The separator keeps the halves apart: without it, "ab" with "c" and "a" with "bc" would give one
// key. Since keys are stored as paths, a change to the trimming or folding would stop existing
// rows from being found, and new ones would appear beside them.
std::string stub_key(std::string_view artist, std::string_view title) {
    return fold_text(trim_unicode(artist)) + '\x1f' + fold_text(trim_unicode(title));
}

base::Result<TrackId> ensure_stub_track(sqlite::Connection& conn, std::string_view artist,
                                        std::string_view title, std::string_view album) {
    const std::string_view a = trim_unicode(artist);
    const std::string_view t = trim_unicode(title);
    const std::string_view b = trim_unicode(album);
    const std::string key = stub_key(a, t);
    {
        // Inserting first and selecting afterwards handles new and existing rows alike. On a
        // conflict nothing is written, so the stored texts stay as they were. ?4 is used twice:
        // the artist also becomes the album artist.
        auto ins = conn.cached(
            "INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, genre, year, "
            "track_no, duration_ms, size, mtime, added) "
            "VALUES (?1, ?2, 0, ?3, ?4, ?4, ?5, '', 0, 0, 0, 0, 0, ?6) ON CONFLICT DO NOTHING");
        if (!ins) return base::fail(ins.error());
        ZYV_TRY((*ins)->bind_all("unknown", key, t, a, b, unix_seconds_now()));
        ZYV_TRY((*ins)->run());
    }
    // The id is selected rather than taken from the last insert, because a conflict inserts
    // nothing and so yields no id for this row.
    auto sel = conn.cached("SELECT id FROM tracks WHERE source = ?1 AND path = ?2 AND sub = 0");
    if (!sel) return base::fail(sel.error());
    ZYV_TRY((*sel)->bind_all("unknown", key));
    auto row = (*sel)->step();
    if (!row) return base::fail(row.error());
    if (!*row) return base::fail(sqlite::make_error(sqlite::ErrorKind::Sqlite, "stub row vanished"));
    return (*sel)->integer(0);
}

base::Result<std::vector<std::tuple<TrackId, std::string, std::string>>> unknown_tracks(
    sqlite::Connection& conn) {
    // The column order is the one id_text_pairs reads: the id, then the two texts.
    auto st = conn.prepare("SELECT id, artist, title FROM tracks WHERE source = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, "unknown"));
    return detail::id_text_pairs(*st);
}

base::Result<bool> has_unknown_tracks(sqlite::Connection& conn) {
    auto st = conn.prepare("SELECT EXISTS (SELECT 1 FROM tracks WHERE source = ?1)");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, "unknown"));
    // EXISTS yields exactly one row, holding 0 or 1, so only a failed step needs handling here. It
    // can stop at the first match instead of counting.
    auto row = st->step();
    if (!row) return base::fail(row.error());
    auto v = st->integer(0);
    if (!v) return base::fail(v.error());
    return *v != 0;
}

base::Result<std::optional<TrackDetails>> track_details_by_path(sqlite::Connection& conn,
                                                                std::string_view source,
                                                                std::string_view path) {
    auto st = conn.cached(
        "SELECT id, title, artist, album, track_no, album_artist, year, genre, duration_ms, codec, "
        "bitrate, sample_rate, bit_depth, rating FROM tracks WHERE source = ?1 AND path = ?2");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(source, path));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    // A missing row is a success with an empty optional; an error means that the query failed or a
    // stored number did not fit.
    if (!*row) return std::optional<TrackDetails>{};
    Statement& s = **st;
    TrackDetails d;
    auto id = s.integer(0);
    if (!id) return base::fail(id.error());
    d.id = *id;
    d.title = s.text(1);
    d.artist = s.text(2);
    d.album = s.text(3);
    d.album_artist = s.text(5);
    d.genre = s.text(7);
    d.codec = s.text(9);
// Each use names a column by its position in the SELECT list, so reordering that list means
// changing these numbers and those of the text reads above. Being a macro, it can return from the
// enclosing function. The target type sets the limit: a bitrate of 70000 fails the call.
#define ZYV_RANGED(field, type, column)                  \
    do {                                                 \
        auto v = ranged<type>(s, column);                \
        if (!v) return base::fail(v.error());            \
        d.field = *v;                                    \
    } while (false)
    ZYV_RANGED(track_no, std::uint16_t, 4);
    ZYV_RANGED(year, std::uint16_t, 6);
    ZYV_RANGED(duration_ms, std::uint32_t, 8);
    ZYV_RANGED(bitrate, std::uint16_t, 10);
    ZYV_RANGED(sample_rate, std::uint32_t, 11);
    ZYV_RANGED(bit_depth, std::uint8_t, 12);
    ZYV_RANGED(rating, std::uint8_t, 13);
#undef ZYV_RANGED
    return std::optional<TrackDetails>(std::move(d));
}

base::Result<std::unordered_map<TrackId, std::string>> track_artist_title(
    sqlite::Connection& conn, std::span<const TrackId> ids) {
    auto st = conn.cached("SELECT artist, title FROM tracks WHERE id = ?1");
    if (!st) return base::fail(st.error());
    std::unordered_map<TrackId, std::string> out;
    for (TrackId id : ids) {
        (*st)->reset();
        // A bind or step that fails costs only this id its entry; the call as a whole fails only
        // when the statement can't be obtained.
        if (!(*st)->bind(1, id)) continue;
        auto row = (*st)->step();
        if (!row || !*row) continue;
        if (auto key = song_key((*st)->text(0), (*st)->text(1))) out[id] = std::move(*key);
    }
    return out;
}

}  // namespace zyv::library
