/*
 * Stores and reads bookmarks through SQLite and passes errors up as Result values. Single and list
 * reads both build their rows with read_bookmark, which depends on a fixed column order, while
 * inserts and changes by bookmark id go through run_once. Names and colors are trimmed before they
 * are stored; a missing color is written as empty text and read back as no color. The key given to
 * add_bookmark is what later lets a bookmark find its track again.
 */
#include "library/bookmarks/bookmark_store.h"

#include <algorithm>

#include "library/store/query_helpers.h"
#include "library/store/source_tracks.h"
#include "library/text_trim.h"

namespace zyv::library {
namespace {

// read_bookmark takes these by position, 0 to 5. A column moved here must also move there and in
// all_bookmarks, which spells out the same six first.
constexpr const char* kColumns =
    "SELECT id, track_id, position_ms, name, color, created FROM bookmarks";

base::Result<Bookmark> read_bookmark(const sqlite::Statement& s) {
    Bookmark b;
    auto id = s.integer(0);
    if (!id) return base::fail(id.error());
    auto track = s.integer(1);
    if (!track) return base::fail(track.error());
    auto pos = s.integer(2);
    if (!pos) return base::fail(pos.error());
    auto created = s.integer(5);
    if (!created) return base::fail(created.error());
    b.id = *id;
    b.track_id = *track;
    // A negative stored position is read as 0; the row itself is not changed.
    b.position_ms = std::max<std::int64_t>(*pos, 0);
    b.name = s.text(3);
    // A color made only of blanks counts as none, so b.color is then left unset.
    const std::string_view color = trim_unicode(s.text(4));
    if (!color.empty()) b.color = std::string(color);
    b.created = *created;
    return b;
}

base::Result<std::vector<Bookmark>> read_bookmarks(sqlite::Statement& st) {
    std::vector<Bookmark> out;
    ZYV_TRY(detail::each_row(st, [&](sqlite::Statement& s) -> base::Result<> {
        auto b = read_bookmark(s);
        if (!b) return base::fail(b.error());
        out.push_back(std::move(*b));
        return {};
    }));
    return out;
}

std::string stored_color(std::optional<std::string_view> color) {
    return color ? std::string(trim_unicode(*color)) : std::string();
}

// Arguments bind in order to ?1, ?2 and so on, so callers list them by number and not by where
// they stand in the SQL: move_bookmark passes id first although position_ms comes first in its
// statement.
template <class... Args>
base::Result<> run_once(sqlite::Connection& conn, std::string_view sql, const Args&... args) {
    auto st = conn.prepare(sql);
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(args...));
    return st->run();
}

}  // namespace

// The key goes into the path column, which relink_bookmarks matches once the track row is gone, so
// it has to have the form kTrackKeySql produces.
base::Result<std::int64_t> add_bookmark(sqlite::Connection& conn, std::int64_t track_id,
                                        std::string_view key, std::uint32_t position_ms,
                                        std::string_view name,
                                        std::optional<std::string_view> color) {
    ZYV_TRY(run_once(conn,
                     "INSERT INTO bookmarks (track_id, position_ms, name, color, created, path) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                     track_id, position_ms, trim_unicode(name), stored_color(color),
                     unix_seconds_now(), key));
    return conn.last_insert_rowid();
}

base::Result<std::optional<Bookmark>> bookmark(sqlite::Connection& conn, std::int64_t id) {
    auto st = conn.prepare(std::string(kColumns) + " WHERE id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, id));
    auto row = st->step();
    if (!row) return base::fail(row.error());
    // No row is not an error: an unknown id gives an empty optional.
    if (!*row) return std::optional<Bookmark>{};
    auto b = read_bookmark(*st);
    if (!b) return base::fail(b.error());
    return std::optional<Bookmark>(std::move(*b));
}

base::Result<std::vector<Bookmark>> bookmarks_for_track(sqlite::Connection& conn,
                                                        std::int64_t track_id) {
    // Bookmarks at the same position come in id order, so their order does not vary between calls.
    auto st = conn.cached(std::string(kColumns) + " WHERE track_id = ?1 ORDER BY position_ms, id");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, track_id));
    return read_bookmarks(**st);
}

base::Result<std::vector<BookmarkWithTrack>> all_bookmarks(sqlite::Connection& conn) {
    // The inner join leaves out bookmarks whose track row is gone; bookmark_counts looks at the
    // bookmarks table alone and still includes them.
    auto st = conn.cached(
        "SELECT b.id, b.track_id, b.position_ms, b.name, b.color, b.created, t.path, t.sub, "
        "t.title, t.artist, "
        "t.album, t.duration_ms, t.genre, t.year, t.track_no, t.rating, t.source FROM bookmarks b "
        "JOIN tracks t ON t.id = b.track_id "
        "ORDER BY t.album_artist, t.album, t.disc_no, t.track_no, t.title, t.id, b.position_ms, "
        "b.id");
    if (!st) return base::fail(st.error());
    std::vector<BookmarkWithTrack> out;
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto b = read_bookmark(s);
        if (!b) return base::fail(b.error());
        auto t = read_bookmark_track(s);
        if (!t) return base::fail(t.error());
        out.push_back({std::move(*b), std::move(*t)});
        return {};
    }));
    return out;
}

// An unknown id matches no row and still succeeds; the same holds for renaming and deleting by id.
base::Result<> move_bookmark(sqlite::Connection& conn, std::int64_t id, std::uint32_t position_ms) {
    return run_once(conn, "UPDATE bookmarks SET position_ms = ?2 WHERE id = ?1", id, position_ms);
}

// The name is trimmed as in add_bookmark, so one made only of blanks becomes empty.
base::Result<> rename_bookmark(sqlite::Connection& conn, std::int64_t id, std::string_view name) {
    return run_once(conn, "UPDATE bookmarks SET name = ?2 WHERE id = ?1", id, trim_unicode(name));
}

base::Result<> delete_bookmark(sqlite::Connection& conn, std::int64_t id) {
    return run_once(conn, "DELETE FROM bookmarks WHERE id = ?1", id);
}

// Runs one delete per id and adds up the rows removed. An id given twice finds nothing the second
// time, so it is not counted double. No transaction is opened here: what was deleted before a
// failure stays deleted unless the caller has one open.
base::Result<std::int64_t> delete_bookmarks_of_tracks(sqlite::Connection& conn,
                                                      std::span<const std::int64_t> track_ids) {
    if (track_ids.empty()) return std::int64_t{0};
    auto st = conn.cached("DELETE FROM bookmarks WHERE track_id = ?1");
    if (!st) return base::fail(st.error());
    std::int64_t total = 0;
    // SQLite refuses new bindings on a statement that was stepped and not reset, so the reset
    // opens each round. It also clears what an earlier use of the cached statement left behind.
    for (std::int64_t id : track_ids) {
        (*st)->reset();
        ZYV_TRY((*st)->bind(1, id));
        ZYV_TRY((*st)->run());
        // SQLite reports the changes of the latest statement only, so the number is read after
        // each run and not once at the end.
        total += conn.changes();
    }
    return total;
}

base::Result<std::int64_t> bookmark_count(sqlite::Connection& conn,
                                          std::span<const std::int64_t> track_ids) {
    // An empty list means 0, not a count over all bookmarks.
    if (track_ids.empty()) return std::int64_t{0};
    std::int64_t total = 0;
    ZYV_TRY(detail::count_each(conn, "SELECT COUNT(*) FROM bookmarks WHERE track_id = ?1",
                               track_ids, [&](std::int64_t, std::int64_t n) { total += n; }));
    return total;
}

base::Result<std::unordered_map<std::int64_t, std::int64_t>> bookmark_counts(
    sqlite::Connection& conn) {
    // A track without bookmarks forms no group and gets no entry in the map, so a caller has to
    // read a missing id as 0.
    auto st = conn.cached("SELECT track_id, COUNT(*) FROM bookmarks GROUP BY track_id");
    if (!st) return base::fail(st.error());
    (*st)->reset();
    std::unordered_map<std::int64_t, std::int64_t> out;
    while (true) {
        auto row = (*st)->step();
        if (!row) return base::fail(row.error());
        if (!*row) break;
        auto track = (*st)->integer(0);
        if (!track) return base::fail(track.error());
        auto n = (*st)->integer(1);
        if (!n) return base::fail(n.error());
        out[*track] = *n;
    }
    return out;
}

}  // namespace zyv::library
