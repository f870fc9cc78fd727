/*
 * Moves what hangs on a placeholder track to a real one and offers the queries that help pick
 * candidates. merge_track_into does its work inside one transaction and commits only at the end,
 * so an early return on error or on unsuitable ids leaves the database as it was. Rows are moved
 * first, derived data is refreshed only if rows did move, and the placeholder is deleted last.
 */
#include "library/listens/track_merge.h"

#include <chrono>

#include "library/bookmarks/bookmark_keys.h"
#include "library/playlists/favourites.h"
#include "library/store/query_helpers.h"
#include "library/track_meta/title_sort.h"

namespace zyv::library {

std::uint64_t now_unix_secs() {
    using namespace std::chrono;
    const auto s = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    // A clock set before 1970 gives a negative count, which would wrap to a huge unsigned number.
    return s < 0 ? 0 : static_cast<std::uint64_t>(s);
}

namespace {

// An empty optional means there is no such track, which the caller must tell apart from a failed
// query.
base::Result<std::optional<std::string>> source_of(sqlite::Connection& conn, std::int64_t id) {
    auto st = conn.cached("SELECT source FROM tracks WHERE id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, id));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    if (!*row) return std::optional<std::string>{};
    return std::optional<std::string>(std::string((*st)->text(0)));
}

// Binds `from` as ?1 and `into` as ?2, the numbering the statements below rely on. The change
// count belongs to the latest statement, so it is read straight after the run.
base::Result<std::int64_t> run(sqlite::Connection& conn, std::string_view sql, std::int64_t from, std::int64_t into) {
    auto st = conn.prepare(sql);
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(from, into));
    ZYV_TRY(st->run());
    return conn.changes();
}

}  // namespace

base::Result<std::uint64_t> merge_track_into(sqlite::Connection& conn, std::int64_t from, std::int64_t into) {
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    auto fs = source_of(conn, from);
    if (!fs) return base::fail(fs.error());
    auto is = source_of(conn, into);
    if (!is) return base::fail(is.error());
    // Both rows must exist, `from` as a placeholder and `into` as anything else. This also refuses
    // a merge of a track into itself, which would end in deleting it.
    if (!*fs || **fs != "unknown" || !*is || **is == "unknown") return std::uint64_t{0};  // rolled back

    // Must run before the move, while the two sets of listens can still be told apart. With
    // placeholder listens at 100 and 200 and a real one at 200, the placeholder's 200 is dropped,
    // 100 is moved and the result is 1.
    auto dropped = run(conn,
                       "DELETE FROM listens WHERE track_id = ?1 AND played_at IN "
                       "(SELECT played_at FROM listens WHERE track_id = ?2)",
                       from, into);
    if (!dropped) return base::fail(dropped.error());
    // Source and path are rewritten with the id, in the form relink_listens compares, so the
    // listen can be found again by path if the track row is later replaced.
    auto moved = run(conn,
                     "UPDATE listens SET track_id = t.id, source = t.source, path = t.path || "
                     "CASE WHEN t.sub <> 0 THEN '#' || t.sub ELSE '' END FROM tracks t "
                     "WHERE t.id = ?2 AND listens.track_id = ?1",
                     from, into);
    if (!moved) return base::fail(moved.error());
    auto entries = run(conn,
                       "UPDATE playlist_tracks SET track_id = t.id, source = t.source, path = t.path "
                       "FROM tracks t WHERE t.id = ?2 AND playlist_tracks.track_id = ?1",
                       from, into);
    if (!entries) return base::fail(entries.error());
    // A favourites list may have held both tracks, and after the move it would name the real one
    // twice.
    if (*entries > 0) ZYV_TRY(dedupe_favourites(conn, static_cast<std::int64_t>(now_unix_secs())));
    auto marks = run(conn, "UPDATE bookmarks SET track_id = ?2 WHERE track_id = ?1", from, into);
    if (!marks) return base::fail(marks.error());
    if (*marks > 0) ZYV_TRY(refresh_bookmark_keys(conn));
    ZYV_TRY(delete_title_sort(conn, from));
    // Comes last, when listens, playlist entries and bookmarks no longer refer to this id. The
    // source condition limits the deletion to a placeholder.
    auto del = conn.prepare("DELETE FROM tracks WHERE id = ?1 AND source = ?2");
    if (!del) return base::fail(del.error());
    ZYV_TRY(del->bind_all(from, "unknown"));
    ZYV_TRY(del->run());
    ZYV_TRY(tx->commit());
    return static_cast<std::uint64_t>(*moved);
}

base::Result<std::vector<std::tuple<std::int64_t, std::string, std::string>>> favourite_tracks_of_source(
    sqlite::Connection& conn) {
    // DISTINCT is needed because a track in two favourites playlists joins twice. The tuples hold
    // id, artist and title, in that order.
    auto st = conn.prepare(
        "SELECT DISTINCT t.id, t.artist, t.title FROM tracks t JOIN playlist_tracks e ON e.track_id = t.id "
        "JOIN playlists p ON p.id = e.playlist_id WHERE p.favourite = 1 AND t.source = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, "unknown"));
    std::vector<std::tuple<std::int64_t, std::string, std::string>> out;
    ZYV_TRY(detail::each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        auto id = s.integer(0);
        if (!id) return base::fail(id.error());
        out.emplace_back(*id, std::string(s.text(1)), std::string(s.text(2)));
        return {};
    }));
    return out;
}

base::Result<std::unordered_map<std::int64_t, std::uint32_t>> listen_counts(
    sqlite::Connection& conn, std::span<const std::int64_t> ids) {
    std::unordered_map<std::int64_t, std::uint32_t> out;
    ZYV_TRY(detail::count_each(conn, "SELECT COUNT(*) FROM listens WHERE track_id = ?1", ids,
                               [&](std::int64_t id, std::int64_t n) {
                                   // Ids without listens get no entry, so a lookup that finds
                                   // nothing means 0.
                                   if (n > 0) out[id] = static_cast<std::uint32_t>(n);
                               }));
    return out;
}

}  // namespace zyv::library
