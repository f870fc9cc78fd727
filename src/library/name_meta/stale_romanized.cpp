/*
 * Collects the names whose stored sort name came from a romanisation other than the current one,
 * with one query for albums and one for artists. Both share the same reading code and return an
 * empty set if nothing is stale.
 */
#include "library/name_meta/stale_romanized.h"

#include "library/store/query_helpers.h"

namespace zyv::library {

namespace {

// `sql` must select the name as column 0 and take the current source as ?1. With "romanized:3" as
// current, rows from "romanized" and "romanized:2" are returned, while "romanized:3" and sources
// that are not romanisations stay out.
base::Result<std::unordered_set<std::string>> stale_names(sqlite::Connection& conn, const char* sql,
                                                          std::string_view current) {
    auto st = conn.cached(sql);
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, current));
    std::unordered_set<std::string> out;
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        out.emplace(s.text(0));
        return {};
    }));
    return out;
}

}  // namespace

base::Result<std::unordered_set<std::string>> stale_romanized_albums(sqlite::Connection& conn,
                                                                     std::string_view current) {
    return stale_names(conn,
                       "SELECT name FROM album_meta WHERE (source = 'romanized' OR source LIKE 'romanized:%') "
                       "AND source <> ?1",
                       current);
}

base::Result<std::unordered_set<std::string>> stale_romanized_artists(sqlite::Connection& conn,
                                                                      std::string_view current) {
    return stale_names(conn,
                       "SELECT name FROM artist_meta WHERE (artist_meta.source = 'romanized' OR "
                       "artist_meta.source LIKE 'romanized:%') AND source <> ?1",
                       current);
}

}  // namespace zyv::library
