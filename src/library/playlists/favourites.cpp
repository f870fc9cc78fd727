/*
 * Keeps favourites as an ordinary playlist whose row has the favourite flag set, so a track is a
 * favourite when it has an entry there. Reading functions treat a missing playlist as having no
 * favourites, while set_favourite creates it on demand. Functions that change entries take the
 * current time from the caller.
 */
#include "library/playlists/favourites.h"

#include "library/playlists/playlist_entries.h"
#include "library/store/query_helpers.h"

namespace zyv::library {

namespace detail {

// Keeps the entry with the lowest id for each track: with entries 5 and 8 for the same track, 8
// goes. The count must be read right after the delete, before another statement changes it.
base::Result<std::int64_t> delete_repeated_entries(sqlite::Connection& conn,
                                                   std::int64_t playlist_id) {
    auto del = conn.prepare(
        "DELETE FROM playlist_tracks WHERE playlist_id = ?1 AND id NOT IN "
        "(SELECT MIN(id) FROM playlist_tracks WHERE playlist_id = ?1 GROUP BY track_id)");
    if (!del) return base::fail(del.error());
    ZYV_TRY(del->bind(1, playlist_id));
    ZYV_TRY(del->run());
    return conn.changes();
}

base::Result<> touch_playlist(sqlite::Connection& conn, std::int64_t playlist_id,
                              std::int64_t now) {
    auto touch = conn.cached("UPDATE playlists SET updated = ?2 WHERE id = ?1");
    if (!touch) return base::fail(touch.error());
    ZYV_TRY((*touch)->bind_all(playlist_id, now));
    return (*touch)->run();
}

}  // namespace detail

// Ordering by id makes the choice stable if more than one row has the flag: the oldest id wins for
// every function here. No row is a success with an empty optional, not an error.
base::Result<std::optional<std::int64_t>> find_favourites_playlist(sqlite::Connection& conn) {
    auto find = conn.cached("SELECT id FROM playlists WHERE favourite = 1 ORDER BY id LIMIT 1");
    if (!find) return base::fail(find.error());
    auto row = (*find)->step();
    if (!row) return base::fail(row.error());
    if (!*row) return std::optional<std::int64_t>{};
    auto id = (*find)->integer(0);
    if (!id) return base::fail(id.error());
    return std::optional<std::int64_t>(*id);
}

// Looks first, so repeated calls return the same playlist and leave its times alone. The new id is
// read directly after the insert because another insert on the connection would replace it.
base::Result<std::int64_t> ensure_favourites_playlist(sqlite::Connection& conn, std::int64_t now) {
    auto found = find_favourites_playlist(conn);
    if (!found) return base::fail(found.error());
    if (*found) return **found;
    auto ins = conn.prepare(
        "INSERT INTO playlists (name, created, updated, favourite) VALUES ('Favourites', ?1, ?1, "
        "1)");
    if (!ins) return base::fail(ins.error());
    ZYV_TRY(ins->bind(1, now));
    ZYV_TRY(ins->run());
    return conn.last_insert_rowid();
}

namespace {

// The result of step() is the answer: true if there is a row, false if not.
base::Result<bool> holds_track(sqlite::Connection& conn, std::int64_t playlist_id,
                               std::int64_t track_id) {
    auto st = conn.prepare(
        "SELECT 1 FROM playlist_tracks WHERE playlist_id = ?1 AND track_id = ?2 LIMIT 1");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(playlist_id, track_id));
    return st->step();
}

}  // namespace

base::Result<bool> is_favourite(sqlite::Connection& conn, std::int64_t track_id) {
    auto found = find_favourites_playlist(conn);
    if (!found) return base::fail(found.error());
    if (!*found) return false;
    return holds_track(conn, **found, track_id);
}

base::Result<std::vector<std::int64_t>> favourite_track_ids(sqlite::Connection& conn) {
    auto found = find_favourites_playlist(conn);
    if (!found) return base::fail(found.error());
    std::vector<std::int64_t> out;
    if (!*found) return out;
    auto st = conn.cached("SELECT track_id FROM playlist_tracks WHERE playlist_id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, **found));
    ZYV_TRY(detail::append_integers(**st, out));
    return out;
}

// Checks membership first, so asking for the state a track already has changes no entries and does
// not touch the playlist's time. The playlist is created if needed even when `on` is false.
base::Result<> set_favourite(sqlite::Connection& conn, std::int64_t track_id, bool on,
                             std::int64_t now) {
    auto fav = ensure_favourites_playlist(conn, now);
    if (!fav) return base::fail(fav.error());
    auto member = holds_track(conn, *fav, track_id);
    if (!member) return base::fail(member.error());
    if (on && !*member) {
        const std::int64_t one[] = {track_id};
        auto added = add_to_playlist(conn, *fav, one, now);
        if (!added) return base::fail(added.error());
        return {};
    }
    if (!on && *member) {
        // Deletes by track and not by entry id, so repeated entries of the track go together and
        // it cannot remain a favourite through a leftover one.
        auto del =
            conn.prepare("DELETE FROM playlist_tracks WHERE playlist_id = ?1 AND track_id = ?2");
        if (!del) return base::fail(del.error());
        ZYV_TRY(del->bind_all(*fav, track_id));
        ZYV_TRY(del->run());
        return detail::touch_playlist(conn, *fav, now);
    }
    return {};
}

// Returns the number of entries removed, and zero without creating a playlist if there is none.
base::Result<std::int64_t> dedupe_favourites(sqlite::Connection& conn, std::int64_t now) {
    auto found = find_favourites_playlist(conn);
    if (!found) return base::fail(found.error());
    if (!*found) return std::int64_t{0};
    auto removed = detail::delete_repeated_entries(conn, **found);
    if (!removed) return base::fail(removed.error());
    // The updated time moves only if something was removed, so a run without repeats leaves the
    // playlist unchanged.
    if (*removed > 0) ZYV_TRY(detail::touch_playlist(conn, **found, now));
    return *removed;
}

}  // namespace zyv::library
