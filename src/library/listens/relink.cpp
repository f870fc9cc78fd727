/*
 * Repairs the link between listens and tracks with a fixed series of UPDATE statements. It first
 * refreshes the source and path each listen carries from its live track, and goes on only when
 * some listen points at a missing row. Three passes then re-attach such orphans, from the
 * strictest match to the loosest. A pass touches orphans only, so a listen fixed by one is skipped
 * by the next and counted once.
 */
#include "library/listens/relink.h"

#include "library/store/query_helpers.h"

namespace zyv::library {
namespace {

// The suffix tells apart tracks that share one path: /a.flac with sub 2 becomes /a.flac#2, with
// sub 0 it stays /a.flac. The text needs a tracks row under the alias t.
constexpr const char* kKeyPath = "(t.path || CASE WHEN t.sub <> 0 THEN '#' || t.sub ELSE '' END)";
constexpr const char* kOrphan = "NOT EXISTS (SELECT 1 FROM tracks o WHERE o.id = listens.track_id)";

base::Result<std::int64_t> changed(sqlite::Connection& conn, const std::string& sql) {
    ZYV_TRY(conn.exec(sql));
    return conn.changes();
}

}  // namespace

base::Result<std::optional<std::int64_t>> relink_listens(sqlite::Connection& conn) {
    const std::string key = kKeyPath;
    const std::string orphan = kOrphan;
    ZYV_TRY(
        conn.exec("UPDATE listens SET source = t.source, path = " + key +
                  " FROM tracks t WHERE t.id = listens.track_id AND (listens.source <> t.source "
                  "OR listens.path <> " +
                  key + ")"));
    // No result means nothing was orphaned, while a total of 0 means orphans exist but found no
    // match.
    auto any = conn.query_int("SELECT EXISTS (SELECT 1 FROM listens WHERE " + orphan + ")");
    if (!any) return base::fail(any.error());
    if (*any == 0) return std::optional<std::int64_t>{};

    std::int64_t total = 0;
    const std::string by_local_path = "(SELECT t.id FROM tracks t WHERE t.source = 'local' AND " +
                                      key + " = listens.path ORDER BY t.id LIMIT 1)";
    // The IS NOT NULL test keeps unmatched orphans from being written with a null id and counted
    // as re-attached.
    auto a = changed(conn, "UPDATE listens SET track_id = " + by_local_path +
                               " WHERE path <> '' AND source = 'local' AND " + orphan + " AND " +
                               by_local_path + " IS NOT NULL");
    if (!a) return base::fail(a.error());
    total += *a;
    const std::string by_path =
        "(SELECT t.id FROM tracks t WHERE t.source = listens.source AND "
        "t.path = listens.path ORDER BY t.id LIMIT 1)";
    auto b = changed(conn, "UPDATE listens SET track_id = " + by_path +
                               " WHERE path <> '' AND source <> 'local' AND " + orphan + " AND " +
                               by_path + " IS NOT NULL");
    if (!b) return base::fail(b.error());
    total += *b;
    const std::string same_tags =
        "FROM tracks t WHERE t.source = 'local' AND t.title = listens.title AND t.artist = "
        "listens.artist AND t.album = listens.album";
    // Tags are weak evidence, so exactly one local track must match: with two copies of a song the
    // listen stays orphaned. Listens with all three tags empty are left out, as they would match
    // an untagged track.
    auto c = changed(conn, "UPDATE listens SET track_id = (SELECT t.id " + same_tags +
                               "), path = (SELECT t.path " + same_tags +
                               "), source = 'local' WHERE " + orphan +
                               " AND NOT (title = '' AND artist = '' AND album = '') AND "
                               "(SELECT COUNT(*) " +
                               same_tags + ") = 1");
    if (!c) return base::fail(c.error());
    total += *c;
    return std::optional<std::int64_t>(total);
}

}  // namespace zyv::library
