/*
 * Adds and removes the reasons for which a source's tracks are held, and deletes track rows that
 * have none left. Adding goes through store_and_hold: the track rows are upserted, then a member
 * or saved row is written for each item. Removing goes through release_and_prune: the caller's
 * step changes the holding rows, then a test against source_members and source_saved picks the
 * tracks to delete. forget_source and expire_picks choose their tracks by other tests and so run
 * their own transactions. Go-to targets depend on the track row and are cleared after it.
 */
#include "library/sources/membership.h"

#include <algorithm>

#include "library/bookmarks/bookmark_keys.h"
#include "library/listens/relink.h"
#include "library/playlists/playlist_entries.h"
#include "library/sqlite/error.h"
#include "library/store/query_helpers.h"
#include "library/store/source_tracks.h"
#include "library/track_upsert.h"

namespace zyv::library {

// A track can have one member row for '' and others for named collections. The two subqueries turn
// down a pick row whose track is also in a named collection or saved, so what passes is held by
// the pick alone.
const char* const kPickOnlySql =
    "p.collection = '' AND NOT EXISTS (SELECT 1 FROM source_members m WHERE m.source = p.source "
    "AND "
    "m.path = p.path AND m.collection <> '') AND NOT EXISTS (SELECT 1 FROM source_saved s WHERE "
    "s.source = p.source AND s.path = p.path)";

namespace {

constexpr int kSqliteMisuse = 21;

// Finds targets by the absence of their track, so it has to run after the tracks are deleted.
constexpr const char* kGoToCleanup =
    "DELETE FROM source_go_to WHERE source = ?1 AND NOT EXISTS (SELECT 1 FROM tracks t WHERE "
    "t.source = ?1 AND "
    "t.path = source_go_to.path)";

template <class... Args>
base::Result<std::int64_t> run(sqlite::Connection& conn, std::string_view sql,
                               const Args&... args) {
    auto st = conn.cached(sql);
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(args...));
    ZYV_TRY((*st)->run());
    // Read straight after the statement, as the next write on the connection replaces the count.
    // An insert that was ignored gives 0, which append_members relies on.
    return conn.changes();
}

// Called once the track rows have settled and before the commit, so links and rows change
// together.
base::Result<> relink_all(sqlite::Connection& conn) {
    ZYV_TRY(relink_playlist_tracks(conn));
    ZYV_TRY(relink_listens(conn));
    ZYV_TRY(relink_bookmarks(conn));
    return {};
}

TrackUpsert row_of(const SourceTrack& item, std::int64_t now) {
    TrackUpsert row;
    row.path = item.key;
    row.title = item.title;
    row.artist = item.artist;
    // Without an album artist the track artist stands in, so the column is empty only when both
    // are.
    row.album_artist = item.album_artist.empty() ? item.artist : item.album_artist;
    row.album = item.album;
    row.genre = item.genre;
    row.codec = item.codec;
    row.year = item.year;
    row.disc_no = item.disc_no;
    row.track_no = item.track_no;
    row.duration_ms = item.duration_ms;
    row.bitrate = item.bitrate;
    row.remote_live = item.live;
    // A source track has no file time; the time of storing goes here, and expire_picks compares it
    // with its cutoff.
    row.mtime = now;
    return row;
}

base::Result<> store_source_tracks(sqlite::Connection& conn, std::string_view source,
                                   std::span<const SourceTrack> items) {
    // One time for the whole batch, so items stored together also reach an expiry cutoff together.
    const std::int64_t now = unix_seconds_now();
    std::vector<TrackUpsert> rows;
    rows.reserve(items.size());
    for (const SourceTrack& item : items) rows.push_back(row_of(item, now));
    ZYV_TRY(upsert_source_tracks(conn, source, rows));
    for (const SourceTrack& item : items) {
        // An empty target leaves one stored earlier in place; it doesn't clear it.
        if (item.go_to.empty()) continue;
        auto n = run(conn,
                     "INSERT INTO source_go_to (source, path, go_to) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT (source, path) DO UPDATE SET go_to = excluded.go_to",
                     source, item.key, item.go_to);
        if (!n) return base::fail(n.error());
    }
    return {};
}

// Puts the items after those the collection already has, in the order given. Callers store the
// tracks first and provide the transaction.
base::Result<> append_members(sqlite::Connection& conn, std::string_view source,
                              std::string_view collection, std::span<const SourceTrack> items) {
    std::int64_t next = 0;
    {
        auto st = conn.cached(
            "SELECT COALESCE(MAX(position) + 1, 0) FROM source_members WHERE source = ?1 AND "
            "collection = ?2");
        if (!st) return base::fail(st.error());
        ZYV_TRY((*st)->bind_all(source, collection));
        // An aggregate without GROUP BY yields a row even over an empty table, and COALESCE makes
        // that 0, so a new collection starts at position 0.
        auto row = (*st)->step();
        if (!row) return base::fail(row.error());
        auto n = (*st)->integer(0);
        if (!n) return base::fail(n.error());
        next = *n;
    }
    for (const SourceTrack& item : items) {
        auto n = run(conn,
                     "INSERT OR IGNORE INTO source_members (source, collection, path, position) "
                     "VALUES (?1, ?2, ?3, ?4)",
                     source, collection, item.key, next);
        if (!n) return base::fail(n.error());
        // An ignored insert uses up no position. With positions 0 to 2 taken, adding an item
        // already there and then a new one puts the new one at 3.
        if (*n > 0) ++next;
    }
    return {};
}

// Looks at the whole source, not just at what the caller released, so a track left without a
// holder earlier goes too. The count covers tracks, not the go-to rows cleaned up after them.
base::Result<std::uint64_t> drop_orphan_tracks(sqlite::Connection& conn, std::string_view source) {
    auto removed = run(
        conn,
        "DELETE FROM tracks WHERE source = ?1 AND NOT EXISTS (SELECT 1 FROM source_members m WHERE "
        "m.source = ?1 AND m.path = tracks.path) AND NOT EXISTS (SELECT 1 FROM source_saved s "
        "WHERE "
        "s.source = ?1 AND s.path = tracks.path)",
        source);
    if (!removed) return base::fail(removed.error());
    auto cleaned = run(conn, kGoToCleanup, source);
    if (!cleaned) return base::fail(cleaned.error());
    return static_cast<std::uint64_t>(*removed);
}

std::vector<TrackLocation> locations(std::string_view source, std::span<const SourceTrack> items) {
    // Made once and shared by the locations; calling source_name for each item would allocate a
    // copy of the text each time.
    const SourceName name = source_name(source);
    std::vector<TrackLocation> out;
    out.reserve(items.size());
    for (const SourceTrack& item : items) out.push_back({name, item.key, 0});
    return out;
}

// Stores `items` and has `hold` keep them (as members or as saved) in one
// transaction, then links their rows; their locations come back.
template <class Hold>
base::Result<std::vector<TrackLocation>> store_and_hold(sqlite::Connection& conn,
                                                        std::string_view source,
                                                        std::span<const SourceTrack> items,
                                                        Hold&& hold) {
    ZYV_TRY(require_membership_source(source));
    // Checked after the source, so a wrong source fails even with no items, while an empty list
    // opens no transaction.
    if (items.empty()) return std::vector<TrackLocation>{};
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    ZYV_TRY(store_source_tracks(conn, source, items));
    ZYV_TRY(hold());
    ZYV_TRY(relink_all(conn));
    // Each failure above returns before this point, so a batch is never committed in part.
    ZYV_TRY(tx->commit());
    return locations(source, items);
}

// Has `release` let go of rows of the source in one transaction, then drops
// the tracks nothing holds any more and links what is left; their count
// comes back.
template <class Release>
base::Result<std::uint64_t> release_and_prune(sqlite::Connection& conn, std::string_view source,
                                              Release&& release) {
    ZYV_TRY(require_membership_source(source));
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    ZYV_TRY(release());
    // Has to follow release(): a track counts as an orphan only when its holding rows are gone,
    // and one that release() put back must be seen as held.
    auto removed = drop_orphan_tracks(conn, source);
    if (!removed) return base::fail(removed.error());
    ZYV_TRY(relink_all(conn));
    ZYV_TRY(tx->commit());
    return *removed;
}

}  // namespace

// Guards the orphan test: tracks of these sources have no membership rows to vouch for them, so
// drop_orphan_tracks would take them all for orphans. The first three names must match exactly,
// while "subsonic:" is a prefix and covers each such source.
base::Result<> require_membership_source(std::string_view source) {
    if (source == "local" || source == "radio" || source == "unknown" ||
        source.starts_with("subsonic:")) {
        return base::fail(sqlite::make_error(
            sqlite::ErrorKind::Misuse, std::string(source) + " doesn't hold its rows by membership",
            kSqliteMisuse));
    }
    return {};
}

// Picks are the members of the collection ''. Picking an item again refreshes its track row
// through the upsert but keeps its place in the list.
base::Result<std::vector<TrackLocation>> remember_picks(sqlite::Connection& conn,
                                                        std::string_view source,
                                                        std::span<const SourceTrack> items) {
    return store_and_hold(conn, source, items,
                          [&] { return append_members(conn, source, "", items); });
}

base::Result<std::vector<TrackLocation>> save_source_tracks(sqlite::Connection& conn,
                                                            std::string_view source,
                                                            std::span<const SourceTrack> items) {
    return store_and_hold(conn, source, items, [&]() -> base::Result<> {
        const std::int64_t saved_at = unix_seconds_now();
        for (const SourceTrack& item : items) {
            auto n = run(conn,
                         "INSERT OR IGNORE INTO source_saved (source, path, saved_at) VALUES "
                         "(?1, ?2, ?3)",
                         source, item.key, saved_at);
            if (!n) return base::fail(n.error());
        }
        return {};
    });
}

// A path that isn't saved deletes nothing and is no error. The count can differ from the number of
// paths: a track that is still a member stays, and other orphans of the source are included.
base::Result<std::uint64_t> unsave_source_tracks(sqlite::Connection& conn, std::string_view source,
                                                 std::span<const std::string> paths) {
    return release_and_prune(conn, source, [&]() -> base::Result<> {
        for (const std::string& path : paths) {
            auto n =
                run(conn, "DELETE FROM source_saved WHERE source = ?1 AND path = ?2", source, path);
            if (!n) return base::fail(n.error());
        }
        return {};
    });
}

// Emptying and refilling makes the positions start at 0 again in the new order. If a, b, c were
// members and items are c, a, then c gets 0 and a gets 1; b's track goes unless it is saved or in
// another collection. Empty items leave the collection empty.
base::Result<std::uint64_t> keep_collection(sqlite::Connection& conn, std::string_view source,
                                            std::string_view collection,
                                            std::span<const SourceTrack> items) {
    return release_and_prune(conn, source, [&]() -> base::Result<> {
        // Stored before the collection is emptied, so an item that stays keeps its row and id.
        ZYV_TRY(store_source_tracks(conn, source, items));
        ZYV_TRY(run(conn, "DELETE FROM source_members WHERE source = ?1 AND collection = ?2",
                    source, collection));
        ZYV_TRY(append_members(conn, source, collection, items));
        // The collection's source_resync row goes in the same transaction, so it disappears only
        // if the new contents are stored.
        ZYV_TRY(run(conn, "DELETE FROM source_resync WHERE source = ?1 AND collection = ?2", source,
                    collection));
        return {};
    });
}

// Lets go of one collection only. Tracks that are also picked, saved or in another collection keep
// their rows, and the count leaves them out.
base::Result<std::uint64_t> drop_collection(sqlite::Connection& conn, std::string_view source,
                                            std::string_view collection) {
    return release_and_prune(conn, source, [&]() -> base::Result<> {
        ZYV_TRY(run(conn, "DELETE FROM source_members WHERE source = ?1 AND collection = ?2",
                    source, collection));
        ZYV_TRY(run(conn, "DELETE FROM source_resync WHERE source = ?1 AND collection = ?2", source,
                    collection));
        return {};
    });
}

// Deletes the source's tracks outright, without the orphan test, since their holders go as well.
// The result counts the rows of tracks alone.
base::Result<std::uint64_t> forget_source(sqlite::Connection& conn, std::string_view source) {
    ZYV_TRY(require_membership_source(source));
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    ZYV_TRY(run(conn, "DELETE FROM source_members WHERE source = ?1", source));
    ZYV_TRY(run(conn, "DELETE FROM source_saved WHERE source = ?1", source));
    auto removed = run(conn, "DELETE FROM tracks WHERE source = ?1", source);
    if (!removed) return base::fail(removed.error());
    ZYV_TRY(run(conn, "DELETE FROM source_go_to WHERE source = ?1", source));
    ZYV_TRY(run(conn, "DELETE FROM source_resync WHERE source = ?1", source));
    // Runs after the deletes, so that playlist entries, listens and bookmarks are matched against
    // the tracks that remain.
    ZYV_TRY(relink_all(conn));
    ZYV_TRY(tx->commit());
    return static_cast<std::uint64_t>(*removed);
}

// Works in two steps, collecting the candidates and then deleting, so the query isn't being
// stepped while its tables change. The cutoff serves twice: with 1000, a pick stored at 900 and
// last played at 950 goes, while one played at 1000 or stored at 1000 stays. No source check is
// needed, as the join starts from member rows.
base::Result<std::uint64_t> expire_picks(sqlite::Connection& conn, std::int64_t cutoff,
                                         const std::unordered_set<TrackId>& keep) {
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    struct Candidate {
        TrackId id;
        std::string source, path;
    };
    std::vector<Candidate> candidates;
    {
        auto st = conn.prepare(
            std::string("SELECT t.id, t.source, t.path FROM source_members p JOIN tracks t ON "
                        "t.source = p.source "
                        "AND t.path = p.path WHERE ") +
            kPickOnlySql +
            " AND t.mtime < ?1 AND NOT EXISTS (SELECT 1 FROM listens l WHERE l.track_id = t.id AND "
            "l.played_at >= ?1) AND NOT EXISTS (SELECT 1 FROM bookmarks b WHERE b.track_id = t.id) "
            "AND NOT EXISTS "
            "(SELECT 1 FROM playlist_tracks f JOIN playlists l ON l.id = f.playlist_id AND "
            "l.favourite = 1 WHERE "
            "f.track_id = t.id)");
        if (!st) return base::fail(st.error());
        // Bound once for both uses of ?1, the storing time and the listen time.
        ZYV_TRY(st->bind(1, cutoff));
        ZYV_TRY(detail::each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
            auto id = s.integer(0);
            if (!id) return base::fail(id.error());
            // The texts are copied because SQLite keeps column text valid only until the next
            // step.
            candidates.push_back({*id, std::string(s.text(1)), std::string(s.text(2))});
            return {};
        }));
    }
    std::uint64_t removed = 0;
    for (const Candidate& c : candidates) {
        // The caller's own exceptions are applied here and not in the query; such a pick keeps its
        // member row and its track.
        if (keep.contains(c.id)) continue;
        // Names no collection, yet removes just the pick: kPickOnlySql let through only paths
        // without a named collection.
        ZYV_TRY(run(conn, "DELETE FROM source_members WHERE source = ?1 AND path = ?2", c.source,
                    c.path));
        auto n = run(conn, "DELETE FROM tracks WHERE id = ?1", c.id);
        if (!n) return base::fail(n.error());
        removed += static_cast<std::uint64_t>(*n);
    }
    // If nothing was deleted, no target lost its track and no link needs renewing, so both steps
    // are skipped.
    if (removed > 0) {
        std::vector<std::string> sources;
        // Lists each source once. A source whose candidates were all kept may be among them; the
        // cleanup deletes only targets without a track.
        for (const Candidate& c : candidates) {
            if (std::find(sources.begin(), sources.end(), c.source) == sources.end())
                sources.push_back(c.source);
        }
        for (const std::string& source : sources) ZYV_TRY(run(conn, kGoToCleanup, source));
        ZYV_TRY(relink_all(conn));
    }
    ZYV_TRY(tx->commit());
    return removed;
}

// Changes no track rows, so unlike the other writes it has nothing to relink.
base::Result<std::uint64_t> set_go_to_targets(sqlite::Connection& conn, std::string_view source,
                                              std::span<const GoToTarget> targets) {
    ZYV_TRY(require_membership_source(source));
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    std::uint64_t total = 0;
    for (const auto& [path, go_to] : targets) {
        if (go_to.empty()) continue;
        // The SELECT gives no row when the track is missing, and the last WHERE skips a target
        // that is already the same. Of three targets, one new, one unchanged and one without a
        // track, only the first adds to the total.
        auto n =
            run(conn,
                "INSERT INTO source_go_to (source, path, go_to) SELECT ?1, ?2, ?3 WHERE EXISTS "
                "(SELECT 1 FROM "
                "tracks WHERE source = ?1 AND path = ?2) ON CONFLICT (source, path) DO UPDATE SET "
                "go_to = excluded.go_to WHERE source_go_to.go_to <> excluded.go_to",
                source, path, go_to);
        if (!n) return base::fail(n.error());
        total += static_cast<std::uint64_t>(*n);
    }
    ZYV_TRY(tx->commit());
    return total;
}

}  // namespace zyv::library
