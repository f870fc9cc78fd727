/*
 * Answers read-only questions about which tracks of a source are saved, sit in a collection or
 * have a go-to target, by running fixed SQL and turning the rows into plain values. The functions
 * share one pattern: get a statement, bind its parameters if it has some, step and read, and
 * return the first error in place of a partial result. go_to_targets, memberships_of and
 * plugin_track_details lease their statements from the connection's cache; the others prepare a
 * new one per call. In source_members the collection name '' is a group of its own, which
 * library_row_counts and memberships_of leave out.
 */
#include "library/sources/membership_queries.h"

#include <algorithm>
#include <limits>

#include "library/playlists/list_rows.h"
#include "library/source_name.h"
#include "library/sqlite/error.h"
#include "library/store/query_helpers.h"

namespace zyv::library {
namespace {

// Reads a column as the narrower unsigned type T and fails instead of wrapping. With
// std::uint16_t, 65535 passes, while 65536 and -1 both give an OutOfRange error that names the
// value and the column.
template <class T>
base::Result<T> fitted(const sqlite::Statement& st, int column) {
    auto v = st.integer(column);
    if (!v) return base::fail(v.error());
    // The sign is tested first because the cast would turn a negative number into a huge positive
    // one.
    if (*v < 0 || static_cast<std::uint64_t>(*v) > std::numeric_limits<T>::max()) {
        return base::fail(sqlite::make_error(sqlite::ErrorKind::OutOfRange,
                                             "value " + std::to_string(*v) +
                                                 " out of range in column " +
                                                 std::string(st.column_name(column))));
    }
    return static_cast<T>(*v);
}

// Shared body of collection_items and saved_items. The SQL must select the path and use ?2 exactly
// when a collection is given: a ?2 left unbound is NULL in SQLite, and comparing with NULL matches
// no row. The order of the result is the ORDER BY of the SQL.
base::Result<std::vector<TrackLocation>> locations(sqlite::Connection& conn, std::string_view sql,
                                                   std::string_view source,
                                                   std::optional<std::string_view> collection) {
    auto st = conn.prepare(sql);
    if (!st) return base::fail(st.error());
    if (collection) {
        ZYV_TRY(st->bind_all(source, *collection));
    } else {
        ZYV_TRY(st->bind(1, source));
    }
    return read_collection_paths(*st, source_name(source));
}

}  // namespace

// Counts each tracks row of the source at most once, since EXISTS yields one flag per row however
// many collections hold the path. A row is counted when it is saved or in a named collection;
// membership of '' alone is not enough. With one row only saved, one both saved and in a
// collection, one only in a collection and one only in '', the result is 3 in the library and 2
// saved.
base::Result<LibraryRowCounts> library_row_counts(sqlite::Connection& conn,
                                                  std::string_view source) {
    // SUM over no rows is NULL, so COALESCE turns the saved count of a source without matching
    // rows into 0.
    auto st = conn.prepare(
        "SELECT COUNT(*), COALESCE(SUM(saved), 0) FROM ( SELECT EXISTS (SELECT 1 FROM source_saved "
        "s WHERE "
        "s.source = t.source AND s.path = t.path) AS saved, EXISTS (SELECT 1 FROM source_members m "
        "WHERE "
        "m.source = t.source AND m.path = t.path AND m.collection <> '') AS kept FROM tracks t "
        "WHERE "
        "t.source = ?1) WHERE saved OR kept");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, source));
    // An aggregate without GROUP BY yields exactly one row, so only a failed step needs a check
    // here.
    auto row = st->step();
    if (!row) return base::fail(row.error());
    auto all = st->integer(0);
    if (!all) return base::fail(all.error());
    auto saved = st->integer(1);
    if (!saved) return base::fail(saved.error());
    return LibraryRowCounts{*all, *saved};
}

// Groups by collection name, so a collection without member rows does not appear at all, rather
// than with a count of 0.
base::Result<std::vector<std::pair<std::string, std::int64_t>>> collection_counts(
    sqlite::Connection& conn, std::string_view source) {
    auto st = conn.prepare(
        "SELECT collection, COUNT(*) FROM source_members WHERE source = ?1 GROUP BY collection "
        "ORDER BY collection");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, source));
    std::vector<std::pair<std::string, std::int64_t>> out;
    ZYV_TRY(detail::each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        auto n = s.integer(1);
        if (!n) return base::fail(n.error());
        // SQLite keeps column text only until the next step, so the name is copied into a string
        // before the loop moves on.
        out.emplace_back(std::string(s.text(0)), *n);
        return {};
    }));
    return out;
}

// Tells whether source_resync holds a mark for this exact source and collection; it does not clear
// the mark.
base::Result<bool> needs_resync(sqlite::Connection& conn, std::string_view source,
                                std::string_view collection) {
    auto st = conn.prepare(
        "SELECT EXISTS (SELECT 1 FROM source_resync WHERE source = ?1 AND collection = ?2)");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(source, collection));
    // SELECT EXISTS returns one row holding 0 or 1 even when nothing matches, so the column can be
    // read without testing for a row.
    auto row = st->step();
    if (!row) return base::fail(row.error());
    auto v = st->integer(0);
    if (!v) return base::fail(v.error());
    return *v != 0;
}

// The join drops members that have no tracks row with the same source and path, because there is
// no id to return for them. The condition in kPickOnlySql relies on the aliases p and t, so they
// must keep their names.
base::Result<std::vector<TrackId>> pick_only_track_ids(sqlite::Connection& conn) {
    auto st = conn.prepare(
        std::string("SELECT t.id FROM source_members p JOIN tracks t ON t.source = p.source AND "
                    "t.path = p.path WHERE ") +
        kPickOnlySql);
    if (!st) return base::fail(st.error());
    std::vector<TrackId> out;
    ZYV_TRY(detail::append_integers(*st, out));
    return out;
}

// Lists only rows with sub = 0; rows of the same path with another sub add nothing to the result.
base::Result<std::vector<std::string>> source_track_paths(sqlite::Connection& conn,
                                                          std::string_view source) {
    auto st = conn.prepare("SELECT path FROM tracks WHERE source = ?1 AND sub = 0 ORDER BY id");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, source));
    std::vector<std::string> out;
    ZYV_TRY(detail::each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        out.emplace_back(s.text(0));
        return {};
    }));
    return out;
}

base::Result<std::vector<TrackLocation>> collection_items(sqlite::Connection& conn,
                                                          std::string_view source,
                                                          std::string_view collection) {
    // An empty collection name still makes a filled optional, so passing '' lists the '' group
    // rather than dropping the filter.
    return locations(
        conn,
        "SELECT path FROM source_members WHERE source = ?1 AND collection = ?2 ORDER BY position",
        source, collection);
}

base::Result<std::vector<TrackLocation>> saved_items(sqlite::Connection& conn,
                                                     std::string_view source) {
    // The nullopt tells locations to bind the source alone, as this SQL has no ?2.
    return locations(conn,
                     "SELECT path FROM source_saved WHERE source = ?1 ORDER BY saved_at DESC, path",
                     source, std::nullopt);
}

// Runs one lookup per path on a single leased statement. A path given twice is looked up twice but
// fills the same map key, so the map can be smaller than the input.
base::Result<std::unordered_map<std::string, std::string>> go_to_targets(
    sqlite::Connection& conn, std::string_view source, std::span<const std::string> paths) {
    std::unordered_map<std::string, std::string> out;
    if (paths.empty()) return out;
    auto st = conn.cached("SELECT go_to FROM source_go_to WHERE source = ?1 AND path = ?2");
    if (!st) return base::fail(st.error());
    for (const std::string& path : paths) {
        (*st)->reset();
        // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset
        // has to come before this in each round.
        ZYV_TRY((*st)->bind_all(source, path));
        auto row = (*st)->step();
        if (!row) return base::fail(row.error());
        if (*row) out[path] = std::string((*st)->text(0));
    }
    return out;
}

// Looks up each id's source, path and saved flag, then that track's named collections. Ids without
// a row and tracks whose source does not begin with "plugin:" are skipped without an error. Two
// tracks of one source in the same collection give a single kept pair, but two saved pairs if both
// are saved under different paths.
base::Result<Memberships> memberships_of(sqlite::Connection& conn, std::span<const TrackId> ids) {
    Memberships out;
    if (ids.empty()) return out;
    auto track = conn.cached(
        "SELECT t.source, t.path, EXISTS (SELECT 1 FROM source_saved s WHERE s.source = t.source "
        "AND "
        "s.path = t.path) FROM tracks t WHERE t.id = ?1");
    if (!track) return base::fail(track.error());
    // Both leases are held for the whole loop. Their SQL texts differ, so they are separate cache
    // entries and stepping one does not disturb the other.
    auto kept = conn.cached(
        "SELECT collection FROM source_members WHERE source = ?1 AND path = ?2 AND collection <> "
        "'' "
        "ORDER BY collection");
    if (!kept) return base::fail(kept.error());
    for (TrackId id : ids) {
        (*track)->reset();
        ZYV_TRY((*track)->bind(1, id));
        auto row = (*track)->step();
        if (!row) return base::fail(row.error());
        if (!*row) continue;
        const std::string source((*track)->text(0));
        if (!source.starts_with("plugin:")) continue;
        const std::string path((*track)->text(1));
        auto saved = (*track)->integer(2);
        if (!saved) return base::fail(saved.error());
        (*kept)->reset();
        ZYV_TRY((*kept)->bind_all(source, path));
        ZYV_TRY(detail::each_row(**kept, [&](sqlite::Statement& s) -> base::Result<> {
            std::pair<std::string, std::string> pair{source, std::string(s.text(0))};
            // The linear search keeps first-seen order without a second container; its cost grows
            // with the number of distinct pairs already collected.
            if (std::find(out.kept.begin(), out.kept.end(), pair) == out.kept.end())
                out.kept.push_back(std::move(pair));
            return {};
        }));
        if (*saved != 0) {
            std::pair<std::string, std::string> pair{source, path};
            // The same id given twice would otherwise add its pair twice.
            if (std::find(out.saved.begin(), out.saved.end(), pair) == out.saved.end()) {
                out.saved.push_back(std::move(pair));
            }
        }
    }
    return out;
}

// Reads the sub = 0 row for the path. The LEFT JOIN keeps a track that has no go-to row, whose
// go_to then reads as ''. One number outside its field's range fails the whole call, so a caller
// never gets a half-filled track.
base::Result<std::optional<SourceTrack>> plugin_track_details(sqlite::Connection& conn,
                                                              std::string_view source,
                                                              std::string_view path) {
    auto st = conn.cached(
        "SELECT t.title, t.artist, t.album_artist, t.album, t.genre, t.year, t.disc_no, "
        "t.track_no, t.duration_ms, "
        "t.codec, t.bitrate, t.remote_live, COALESCE(g.go_to, '') FROM tracks t LEFT JOIN "
        "source_go_to g ON "
        "g.source = t.source AND g.path = t.path WHERE t.source = ?1 AND t.path = ?2 AND t.sub = "
        "0");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(source, path));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    if (!*row) return std::optional<SourceTrack>{};
    const sqlite::Statement& s = **st;
    SourceTrack t;
    t.key = path;
    // Column numbers follow the SELECT list, so adding or moving a column there means renumbering
    // the reads here.
    t.title = s.text(0);
    t.artist = s.text(1);
    t.album_artist = s.text(2);
    t.album = s.text(3);
    t.genre = s.text(4);
    t.codec = s.text(9);
    t.go_to = s.text(12);
    auto year = fitted<std::uint16_t>(s, 5);
    if (!year) return base::fail(year.error());
    auto disc = fitted<std::uint16_t>(s, 6);
    if (!disc) return base::fail(disc.error());
    auto track_no = fitted<std::uint16_t>(s, 7);
    if (!track_no) return base::fail(track_no.error());
    auto duration = fitted<std::uint32_t>(s, 8);
    if (!duration) return base::fail(duration.error());
    auto bitrate = fitted<std::uint16_t>(s, 10);
    if (!bitrate) return base::fail(bitrate.error());
    auto live = s.integer(11);
    if (!live) return base::fail(live.error());
    t.year = *year;
    t.disc_no = *disc;
    t.track_no = *track_no;
    t.duration_ms = *duration;
    t.bitrate = *bitrate;
    t.live = *live != 0;
    return std::optional<SourceTrack>(std::move(t));
}

// The range from 'plugin:' up to but excluding 'plugin;' is a prefix test, because ';' is the byte
// right after ':'. A track with artist A, album artist B and title T yields (id, A, T) and (id, B,
// T); with A in both fields it yields one row, and with an empty artist only the album artist's
// row.
base::Result<std::vector<std::tuple<TrackId, std::string, std::string>>> plugin_credited_titles(
    sqlite::Connection& conn) {
    auto st = conn.prepare(
        "WITH plugin AS ( SELECT id, artist, album_artist, title FROM tracks WHERE source >= "
        "'plugin:' AND "
        "source < 'plugin;' AND title <> '') SELECT id, artist, title FROM plugin WHERE artist <> "
        "'' UNION ALL "
        "SELECT id, album_artist, title FROM plugin WHERE album_artist <> '' AND album_artist <> "
        "artist");
    if (!st) return base::fail(st.error());
    return detail::id_text_pairs(*st);
}

}  // namespace zyv::library
