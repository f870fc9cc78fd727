/*
 * Edits and reads the ordered rows of playlist_tracks, which hold a track id plus copies of the
 * track's title, artist, album, path and source. The copies let an entry outlive its track row:
 * playlist_entries falls back on them and relink_playlist_tracks uses them to find the track
 * again. The three editing functions follow one pattern: open a transaction, change rows, touch
 * the playlists concerned, commit last. Adding and moving also drop repeated tracks when the
 * playlist is the Favourites one. The list readers sort by position and then id, so gaps or equal
 * positions still give a fixed order.
 */
#include "library/playlists/playlist_entries.h"

#include <algorithm>
#include <unordered_set>

#include "library/playlists/favourites.h"
#include "library/store/query_helpers.h"

namespace zyv::library {
namespace {

// The playlist that holds an entry, none when the read fails or finds nothing.
std::optional<std::int64_t> playlist_of(sqlite::Statement& st, std::int64_t entry_id) {
    // The same statement serves many entries in a loop, and SQLite takes no new binding while a
    // run is unfinished.
    st.reset();
    if (!st.bind(1, entry_id)) return std::nullopt;
    auto row = st.step();
    if (!row || !*row) return std::nullopt;
    auto id = st.integer(0);
    if (!id) return std::nullopt;
    return *id;
}

// SQLite's change count belongs to the latest write, so it is read straight after sql ran, before
// another write can replace it.
base::Result<std::int64_t> changed(sqlite::Connection& conn, std::string_view sql) {
    ZYV_TRY(conn.exec(sql));
    return conn.changes();
}

}  // namespace

base::Result<std::vector<std::int64_t>> add_to_playlist(sqlite::Connection& conn,
                                                        std::int64_t playlist_id,
                                                        std::span<const std::int64_t> track_ids,
                                                        std::int64_t now) {
    std::vector<std::int64_t> made;
    if (track_ids.empty()) return made;
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    std::int64_t next = 0;
    {
        // MAX over no rows is null, which COALESCE turns into 0: an empty playlist starts at 0,
        // one whose highest position is 4 continues at 5.
        auto st = conn.prepare(
            "SELECT COALESCE(MAX(position) + 1, 0) FROM playlist_tracks WHERE playlist_id = ?1");
        if (st && st->bind(1, playlist_id)) {
            auto row = st->step();
            if (row && *row) next = st->integer(0).value_or(0);
        }
    }
    {
        // Selecting from tracks copies the tags, path and source in the same step and inserts
        // nothing when the id has no row. The favourite test covers any playlist with the flag,
        // whereas the dedupe below applies only to the one find_favourites_playlist returns.
        auto ins = conn.cached(
            "INSERT INTO playlist_tracks (playlist_id, track_id, position, title, artist, album, "
            "path, source) "
            "SELECT ?1, t.id, ?3, t.title, t.artist, t.album, t.path, t.source FROM tracks t WHERE "
            "t.id = ?2 AND "
            "(t.source <> 'unknown' OR ?1 IN (SELECT id FROM playlists WHERE favourite = 1))");
        if (!ins) return base::fail(ins.error());
        for (std::int64_t track : track_ids) {
            (*ins)->reset();
            ZYV_TRY((*ins)->bind_all(playlist_id, track, next));
            ZYV_TRY((*ins)->run());
            // With no row inserted, last_insert_rowid would still give an earlier insert's id, so
            // the skip comes before it. next stays as well: starting at 5 with the second of three
            // tracks skipped, the first and third get 5 and 6.
            if (conn.changes() == 0) continue;
            made.push_back(conn.last_insert_rowid());
            ++next;
        }
    }
    auto fav = find_favourites_playlist(conn);
    if (!fav) return base::fail(fav.error());
    if (*fav == playlist_id) {
        // The lowest entry id survives, so adding a track that is already a favourite normally
        // removes the row just inserted. Its id must then leave made, which is why the surviving
        // ids are read back.
        auto removed = detail::delete_repeated_entries(conn, playlist_id);
        if (!removed) return base::fail(removed.error());
        std::unordered_set<std::int64_t> left;
        auto st = conn.prepare("SELECT id FROM playlist_tracks WHERE playlist_id = ?1");
        if (!st) return base::fail(st.error());
        ZYV_TRY(st->bind(1, playlist_id));
        ZYV_TRY(detail::each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
            auto id = s.integer(0);
            if (!id) return base::fail(id.error());
            left.insert(*id);
            return {};
        }));
        std::erase_if(made, [&](std::int64_t id) { return !left.contains(id); });
    }
    ZYV_TRY(detail::touch_playlist(conn, playlist_id, now));
    ZYV_TRY(tx->commit());
    return made;
}

base::Result<> move_playlist_entries(sqlite::Connection& conn, std::int64_t target_playlist_id,
                                     std::span<const std::int64_t> entry_ids,
                                     std::optional<std::int64_t> before, std::int64_t now) {
    if (entry_ids.empty()) return {};
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    // Starting with the target has it touched first and keeps it from being added again when an
    // entry already lives there.
    std::vector<std::int64_t> touched{target_playlist_id};
    {
        auto owner = conn.cached("SELECT playlist_id FROM playlist_tracks WHERE id = ?1");
        if (!owner) return base::fail(owner.error());
        auto move = conn.cached("UPDATE playlist_tracks SET playlist_id = ?2 WHERE id = ?1");
        if (!move) return base::fail(move.error());
        for (std::int64_t entry : entry_ids) {
            // The owner has to be read before the update below, after which the entry would report
            // the target.
            if (auto from = playlist_of(**owner, entry);
                from && std::find(touched.begin(), touched.end(), *from) == touched.end()) {
                touched.push_back(*from);
            }
            (*move)->reset();
            ZYV_TRY((*move)->bind_all(entry, target_playlist_id));
            ZYV_TRY((*move)->run());
        }
    }
    std::vector<std::int64_t> rest;
    {
        auto st = conn.prepare(
            "SELECT id FROM playlist_tracks WHERE playlist_id = ?1 ORDER BY position, id");
        if (!st) return base::fail(st.error());
        ZYV_TRY(st->bind(1, target_playlist_id));
        // The moved entries already belong to the target by now, so they are filtered out here and
        // placed again as a block.
        const std::unordered_set<std::int64_t> moving(entry_ids.begin(), entry_ids.end());
        rest = remaining_entry_ids(*st, moving);
    }
    auto cut = rest.end();
    // With rest 1, 2, 3, block 7, 8 and before 2, the order becomes 1, 7, 8, 2, 3. If before is
    // itself one of the moved entries, find yields end and the block goes last.
    if (before) cut = std::find(rest.begin(), rest.end(), *before);
    std::vector<std::int64_t> order(rest.begin(), cut);
    order.insert(order.end(), entry_ids.begin(), entry_ids.end());
    order.insert(order.end(), cut, rest.end());
    {
        auto pos = conn.cached("UPDATE playlist_tracks SET position = ?2 WHERE id = ?1");
        if (!pos) return base::fail(pos.error());
        for (std::size_t j = 0; j < order.size(); ++j) {
            (*pos)->reset();
            ZYV_TRY((*pos)->bind_all(order[j], static_cast<std::int64_t>(j)));
            ZYV_TRY((*pos)->run());
        }
    }
    auto fav = find_favourites_playlist(conn);
    if (!fav) return base::fail(fav.error());
    // Runs after the numbering, so a dropped repeat leaves a gap in the positions, which the
    // (position, id) order tolerates. The row with the lowest id stays, be it the moved one or the
    // one already there.
    if (*fav == target_playlist_id) {
        auto removed = detail::delete_repeated_entries(conn, target_playlist_id);
        if (!removed) return base::fail(removed.error());
    }
    for (std::int64_t id : touched) ZYV_TRY(detail::touch_playlist(conn, id, now));
    return tx->commit();
}

base::Result<> remove_playlist_entries(sqlite::Connection& conn,
                                       std::span<const std::int64_t> entry_ids, std::int64_t now) {
    if (entry_ids.empty()) return {};
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    std::vector<std::int64_t> touched;
    {
        auto owner = conn.cached("SELECT playlist_id FROM playlist_tracks WHERE id = ?1");
        if (!owner) return base::fail(owner.error());
        auto del = conn.cached("DELETE FROM playlist_tracks WHERE id = ?1");
        if (!del) return base::fail(del.error());
        for (std::int64_t entry : entry_ids) {
            // Read before the delete, since the row is what names the playlist. An id without a
            // row adds nothing to touched, and its delete changes nothing.
            if (auto from = playlist_of(**owner, entry);
                from && std::find(touched.begin(), touched.end(), *from) == touched.end()) {
                touched.push_back(*from);
            }
            (*del)->reset();
            ZYV_TRY((*del)->bind(1, entry));
            ZYV_TRY((*del)->run());
        }
    }
    for (std::int64_t id : touched) ZYV_TRY(detail::touch_playlist(conn, id, now));
    return tx->commit();
}

base::Result<std::vector<PlaylistEntry>> playlist_entries(sqlite::Connection& conn,
                                                          std::int64_t playlist_id) {
    // The column order is the contract with read_playlist_entries. For an entry without a track
    // row the numbers come out as 0, within the range that reader accepts, and source comes out
    // empty even though a copy is stored.
    auto st = conn.cached(
        "SELECT m.id, m.track_id, COALESCE(t.title, m.title), COALESCE(t.artist, m.artist), "
        "COALESCE(t.album, m.album), COALESCE(t.album_artist, ''), COALESCE(t.year, 0), "
        "COALESCE(t.genre, ''), "
        "COALESCE(t.duration_ms, 0), COALESCE(t.codec, ''), COALESCE(t.bitrate, 0), "
        "COALESCE(t.sample_rate, 0), "
        "COALESCE(t.bit_depth, 0), COALESCE(t.rating, 0), COALESCE(t.path, m.path), "
        "COALESCE(t.source, '') "
        "FROM playlist_tracks m LEFT JOIN tracks t ON t.id = m.track_id WHERE m.playlist_id = ?1 "
        "ORDER BY m.position, m.id");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, playlist_id));
    return read_playlist_entries(**st);
}

base::Result<std::vector<std::int64_t>> playlist_track_ids(sqlite::Connection& conn,
                                                           std::int64_t playlist_id) {
    auto st = conn.cached(
        "SELECT m.track_id FROM playlist_tracks m JOIN tracks t ON t.id = m.track_id WHERE "
        "m.playlist_id = ?1 "
        "ORDER BY m.position, m.id");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, playlist_id));
    std::vector<std::int64_t> out;
    ZYV_TRY(detail::append_integers(**st, out));
    return out;
}

base::Result<std::vector<PlaylistExportRow>> playlist_export_rows(sqlite::Connection& conn,
                                                                  std::int64_t playlist_id) {
    auto st = conn.cached(
        "SELECT t.path, t.title, t.artist, t.duration_ms FROM playlist_tracks m JOIN tracks t ON "
        "t.id = m.track_id "
        "WHERE m.playlist_id = ?1 AND t.source = 'local' ORDER BY m.position, m.id");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, playlist_id));
    std::vector<PlaylistExportRow> out;
    // Durations stay in milliseconds here; read_export_lines is the reader that rounds to seconds.
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto ms = s.integer(3);
        if (!ms) return base::fail(ms.error());
        out.push_back(
            {std::string(s.text(0)), std::string(s.text(1)), std::string(s.text(2)), *ms});
        return {};
    }));
    return out;
}

base::Result<std::optional<std::int64_t>> relink_playlist_tracks(sqlite::Connection& conn) {
    constexpr const char* kDetached =
        "NOT EXISTS (SELECT 1 FROM tracks x WHERE x.id = playlist_tracks.track_id)";
    // Runs first, and even when no entry is detached, so the path copies follow a local track
    // whose path has changed; a later relink matches on those copies.
    ZYV_TRY(
        conn.exec("UPDATE playlist_tracks SET path = t.path FROM tracks t WHERE t.id = "
                  "playlist_tracks.track_id "
                  "AND t.source = 'local' AND playlist_tracks.path <> t.path"));
    auto any = conn.query_int(std::string("SELECT EXISTS (SELECT 1 FROM playlist_tracks WHERE ") +
                              kDetached + ")");
    if (!any) return base::fail(any.error());
    // None says nothing was detached; a count of 0 says entries were, but no step found their
    // track.
    if (*any == 0) return std::optional<std::int64_t>{};
    std::int64_t total = 0;
    // Path matches come first, the looser tag match last. Each statement repeats the kDetached
    // test, so an entry attached by one step is left alone by the next and counted once. The last
    // step skips entries whose title, artist and album are all empty and needs exactly one local
    // candidate: two tracks with the same tags leave the entry detached. It also rewrites the path
    // and source copies, which in the first two steps already agree with the track.
    const std::string steps[] = {
        std::string("UPDATE playlist_tracks SET track_id = t.id FROM tracks t WHERE "
                    "playlist_tracks.path <> '' "
                    "AND playlist_tracks.source = 'local' AND t.source = 'local' AND t.path = "
                    "playlist_tracks.path "
                    "AND ") +
            kDetached,
        std::string("UPDATE playlist_tracks SET track_id = t.id FROM tracks t WHERE "
                    "playlist_tracks.path <> '' "
                    "AND playlist_tracks.source <> 'local' AND t.source = playlist_tracks.source "
                    "AND t.path = playlist_tracks.path AND ") +
            kDetached,
        std::string(
            "UPDATE playlist_tracks SET (track_id, path, source) = (SELECT t.id, t.path, t.source "
            "FROM "
            "tracks t WHERE t.source = 'local' AND t.title = playlist_tracks.title AND t.artist = "
            "playlist_tracks.artist AND t.album = playlist_tracks.album) WHERE ") +
            kDetached +
            " AND NOT (playlist_tracks.title = '' AND playlist_tracks.artist = '' AND "
            "playlist_tracks.album = '') "
            "AND (SELECT COUNT(*) FROM tracks c WHERE c.source = 'local' AND c.title = "
            "playlist_tracks.title AND "
            "c.artist = playlist_tracks.artist AND c.album = playlist_tracks.album) = 1",
    };
    for (const std::string& sql : steps) {
        auto n = changed(conn, sql);
        if (!n) return base::fail(n.error());
        total += *n;
    }
    return std::optional<std::int64_t>(total);
}

}  // namespace zyv::library
