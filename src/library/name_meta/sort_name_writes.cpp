/*
 * Writes sort names for albums and artists through one shared upsert, with the two public
 * functions differing only in the table they name. Names are trimmed before they become the row
 * key, and the SQL itself decides whether the new source may replace the stored one.
 */
#include "library/name_meta/sort_name_writes.h"

#include <string>

#include "library/store/query_helpers.h"
#include "library/store/source_tracks.h"
#include "library/text_trim.h"
#include "library/track_meta/title_sort.h"

namespace zyv::library {

namespace {

// On a conflict the row changes only if the new source ranks at least as high as the stored one,
// so equal priority overwrites: a second write from the same source refreshes the name and its
// time. The table name is pasted into the SQL and must therefore be a fixed identifier, never
// input.
std::string upsert_sql(const std::string& table) {
    return "INSERT INTO " + table +
           " (name, sort_name, source, fetched) VALUES (?1, ?2, ?3, ?4) "
           "ON CONFLICT (name) DO UPDATE SET sort_name = excluded.sort_name, "
           "source = excluded.source, fetched = excluded.fetched WHERE " +
           sort_source_priority_sql("excluded.source") +
           " >= " + sort_source_priority_sql(table + ".source");
}

base::Result<> save_sort_name(sqlite::Connection& conn, const std::string& sql,
                              std::string_view name, std::string_view sort_name,
                              std::string_view source) {
    const std::string_view key = trim_unicode(name);
    const std::string_view sort = trim_unicode(sort_name);
    if (key.empty() || sort.empty()) return {};
    auto st = conn.cached(sql);
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(key, sort, source, unix_seconds_now()));
    return (*st)->run();
}

}  // namespace

base::Result<> save_album_sort_name(sqlite::Connection& conn, std::string_view name,
                                    std::string_view sort_name, std::string_view source) {
    // Built once on the first call, so later calls pass the same text to the statement cache.
    static const std::string sql = upsert_sql("album_meta");
    return save_sort_name(conn, sql, name, sort_name, source);
}

base::Result<> save_artist_sort_name(sqlite::Connection& conn, std::string_view name,
                                     std::string_view sort_name, std::string_view source) {
    static const std::string sql = upsert_sql("artist_meta");
    return save_sort_name(conn, sql, name, sort_name, source);
}

}  // namespace zyv::library
