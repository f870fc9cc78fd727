#include "library/bookmarks/bookmark_keys.h"

#include <string>

#include "library/store/query_helpers.h"

namespace zyv::library {
namespace {
// The track key text: "source|" unless local, the path, "#sub" unless 0.
const std::string kKey =
    "((CASE WHEN t.source <> 'local' THEN t.source || '|' ELSE '' END) || t.path || "
    "(CASE WHEN t.sub <> 0 THEN '#' || t.sub ELSE '' END))";
}  // namespace

base::Result<> refresh_bookmark_keys(sqlite::Connection& conn) {
    ZYV_TRY(conn.exec("UPDATE bookmarks SET path = " + kKey +
                      " FROM tracks t WHERE t.id = bookmarks.track_id AND bookmarks.path <> " + kKey));
    const std::string orphan = "NOT EXISTS (SELECT 1 FROM tracks o WHERE o.id = bookmarks.track_id)";
    auto any = conn.query_int("SELECT EXISTS (SELECT 1 FROM bookmarks WHERE " + orphan + ")");
    if (!any) return base::fail(any.error());
    if (*any == 0) return {};
    const std::string match = "(SELECT t.id FROM tracks t WHERE " + kKey + " = bookmarks.path ORDER BY t.id LIMIT 1)";
    return conn.exec("UPDATE bookmarks SET track_id = " + match + " WHERE path <> '' AND " + orphan + " AND " +
                     match + " IS NOT NULL");
}

}  // namespace zyv::library
