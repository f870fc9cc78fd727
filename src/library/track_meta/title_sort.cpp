/*
 * Reads and writes the sort titles in track_meta, where each source has a rank that decides
 * whether a new entry may replace a stored one. The rank exists twice, as a C++ function and as an
 * SQL expression built from a template, and the two must change together. save_title_sort puts the
 * SQL form in its upsert, so the comparison and the write are one statement.
 */
#include "library/track_meta/title_sort.h"

#include "library/store/query_helpers.h"
#include "library/store/source_tracks.h"
#include "library/text_trim.h"

namespace zyv::library {

using detail::append_integers;
using detail::each_row;

namespace {
// The same priority rule inside SQL, for the conflict clause.
constexpr const char* kPriority = R"(CASE WHEN {s} = 'user' THEN 3 WHEN {s} = 'musicbrainz' THEN 2
    WHEN {s} = 'romanized' OR substr({s}, 1, 10) = 'romanized:' THEN 1 ELSE 0 END)";

}  // namespace

std::string sort_source_priority_sql(const std::string& operand) {
    std::string out = kPriority;
    // Each pass replaces one marker and searches again from the start, so an operand containing
    // {s} would keep the loop going for ever.
    for (std::size_t at; (at = out.find("{s}")) != std::string::npos;) out.replace(at, 3, operand);
    return out;
}

int sort_source_priority(std::string_view source) noexcept {
    if (source == "user") return 3;
    if (source == "musicbrainz") return 2;
    if (source == "romanized" || source.substr(0, 10) == "romanized:") return 1;
    return 0;
}

base::Result<std::unordered_map<std::int64_t, std::string>> load_title_sorts(sqlite::Connection& conn) {
    auto st = conn.prepare("SELECT track_id, title_sort FROM track_meta");
    if (!st) return base::fail(st.error());
    std::unordered_map<std::int64_t, std::string> out;
    ZYV_TRY(each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        auto id = s.integer(0);
        if (!id) return base::fail(id.error());
        out[*id] = std::string(s.text(1));
        return {};
    }));
    return out;
}

base::Result<std::vector<std::int64_t>> stale_title_sort_ids(sqlite::Connection& conn,
                                                             std::string_view current) {
    // With current = "romanized:b", rows from "romanized" and "romanized:a" are listed and those
    // from "romanized:b" are not.
    auto st = conn.prepare(
        "SELECT track_id FROM track_meta WHERE (source = 'romanized' OR substr(source, 1, 10) = "
        "'romanized:') AND source <> ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, current));
    std::vector<std::int64_t> out;
    ZYV_TRY(append_integers(*st, out));
    return out;
}

base::Result<std::int64_t> delete_title_sort(sqlite::Connection& conn, std::int64_t track_id) {
    auto st = conn.cached("DELETE FROM track_meta WHERE track_id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, track_id));
    ZYV_TRY((*st)->run());
    // Reports on the latest change made through this connection, so it has to follow run()
    // directly.
    return conn.changes();
}

base::Result<> save_title_sort(sqlite::Connection& conn, std::int64_t track_id, std::string_view text,
                               std::string_view source) {
    const std::string_view trimmed = trim_unicode(text);
    if (trimmed.empty()) return {};
    // Built once, as the text never varies. The WHERE lets equal ranks overwrite: "user" over
    // "user" is 3 >= 3, while "romanized" over "musicbrainz" is 1 >= 2, which leaves the row alone
    // without an error.
    static const std::string sql =
        "INSERT INTO track_meta (track_id, title_sort, source, fetched) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (track_id) DO UPDATE SET title_sort = excluded.title_sort, "
        "source = excluded.source, fetched = excluded.fetched WHERE " +
        sort_source_priority_sql("excluded.source") + " >= " + sort_source_priority_sql("track_meta.source");
    auto st = conn.cached(sql);
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(track_id, trimmed, source, unix_seconds_now()));
    return (*st)->run();
}

}  // namespace zyv::library
