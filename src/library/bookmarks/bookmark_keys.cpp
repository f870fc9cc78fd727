/*
 * Keeps a bookmark's stored key in step with its track, then uses that key to find a new row for
 * bookmarks whose track id no longer exists.
 */
#include "library/bookmarks/bookmark_keys.h"

#include <string>

#include "library/store/query_helpers.h"

namespace zyv::library {

// A local "/m/a.flac" with sub 0 is its own key; sub 2 gives "/m/a.flac#2".
const char* const kTrackKeySql =
    "CASE WHEN t.source = 'local' THEN '' ELSE t.source || '|' END || "
    "CASE WHEN t.sub = 0 THEN t.path ELSE t.path || '#' || t.sub END";

base::Result<std::optional<std::int64_t>> relink_bookmarks(sqlite::Connection& conn) {
    const std::string key = std::string("(") + kTrackKeySql + ")";
    // Only bookmarks with a live track are touched; a detached one keeps its last key for the
    // second update to match.
    ZYV_TRY(conn.exec("UPDATE bookmarks SET path = " + key +
                      " FROM tracks t WHERE t.id = bookmarks.track_id AND bookmarks.path <> " +
                      key));
    const std::string detached =
        "NOT EXISTS (SELECT 1 FROM tracks x WHERE x.id = bookmarks.track_id)";
    // Nothing detached returns none, while 0 means that detached bookmarks exist but no track
    // matched.
    auto any = conn.query_int("SELECT EXISTS (SELECT 1 FROM bookmarks WHERE " + detached + ")");
    if (!any) return base::fail(any.error());
    if (*any == 0) return std::optional<std::int64_t>{};
    ZYV_TRY(conn.exec(
        "UPDATE bookmarks SET track_id = t.id FROM tracks t WHERE bookmarks.path <> '' AND " + key +
        " = bookmarks.path AND " + detached));
    return std::optional<std::int64_t>(conn.changes());
}

base::Result<> refresh_bookmark_keys(sqlite::Connection& conn) {
    auto r = relink_bookmarks(conn);
    if (!r) return base::fail(r.error());
    return {};
}

}  // namespace zyv::library
