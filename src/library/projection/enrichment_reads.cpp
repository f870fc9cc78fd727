/*
 * Loads side tables into hash maps, one statement per call. Every reader prepares, steps until no
 * row is left and gives up at the first error, so the caller gets a complete map or an error and
 * no partial result. The name readers share one helper; those keyed by track also check their
 * integers, because an SQLite column can hold other types.
 */
#include "library/projection/enrichment_reads.h"

namespace zyv::library {
namespace {

base::Result<SortNameMap> read_name_map(sqlite::Connection& conn, std::string_view sql) {
    auto stmt = conn.prepare(sql);
    if (!stmt) return base::fail(stmt.error());
    SortNameMap map;
    // A step ends in one of three ways: an error, false after the last row, or true with columns
    // to read.
    while (true) {
        auto row = stmt->step();
        if (!row) return base::fail(row.error());
        if (!*row) break;
        map.insert_or_assign(std::string(stmt->text(0)), std::string(stmt->text(1)));
    }
    return map;
}

}  // namespace

base::Result<SortNameMap> artist_sort_names(sqlite::Connection& conn) {
    return read_name_map(conn, "SELECT name, sort_name FROM artist_meta");
}

base::Result<SortNameMap> album_sort_names(sqlite::Connection& conn) {
    return read_name_map(conn, "SELECT name, sort_name FROM album_meta");
}

base::Result<std::unordered_map<TrackId, std::uint32_t>> play_counts(sqlite::Connection& conn) {
    // Grouping gives one row per track id and gathers all NULL ids into a single row.
    auto stmt = conn.prepare("SELECT track_id, COUNT(*) FROM listens GROUP BY track_id");
    if (!stmt) return base::fail(stmt.error());
    std::unordered_map<TrackId, std::uint32_t> map;
    while (true) {
        auto row = stmt->step();
        if (!row) return base::fail(row.error());
        if (!*row) break;
        auto id = stmt->integer(0);
        if (!id) {
            // Asked only after the integer read failed, so an unreadable id that is not NULL still
            // ends the load.
            if (stmt->is_null(0)) continue;  // listens of a deleted track
            return base::fail(id.error());
        }
        auto count = stmt->integer(1);
        if (!count) return base::fail(count.error());
        map[*id] = static_cast<std::uint32_t>(*count);
    }
    return map;
}

base::Result<std::unordered_map<TrackId, CueRange>> cue_ranges_by_track(sqlite::Connection& conn) {
    auto stmt = conn.prepare("SELECT track_id, start_ms, end_ms FROM cue_tracks");
    if (!stmt) return base::fail(stmt.error());
    std::unordered_map<TrackId, CueRange> map;
    while (true) {
        auto row = stmt->step();
        if (!row) return base::fail(row.error());
        if (!*row) break;
        auto id = stmt->integer(0);
        if (!id) return base::fail(id.error());
        auto start = stmt->integer(1);
        if (!start) return base::fail(start.error());
        // Two layers: the outer one reports a failed read, the inner one is empty for NULL.
        auto end = stmt->opt_integer(2);
        if (!end) return base::fail(end.error());
        CueRange range{static_cast<std::uint32_t>(*start), std::nullopt};
        if (*end) range.end_ms = static_cast<std::uint32_t>(**end);
        // A later row for the same track replaces the earlier range.
        map[*id] = range;
    }
    return map;
}

}  // namespace zyv::library
