/*
 * Computes counts, first and last times and a histogram directly from the listens table, without
 * joining tracks, so listens whose track row is gone still count. Each function runs one statement
 * and passes on its error. The aggregates without GROUP BY give one row even over an empty table,
 * which is why an absent result is recognised by a NULL column and not by a missing row.
 */
#include "library/listens/listen_stats.h"

#include <algorithm>
#include <limits>

#include "library/store/query_helpers.h"

namespace zyv::library {

base::Result<std::pair<std::int64_t, std::int64_t>> listen_totals(sqlite::Connection& conn) {
    // Both counts come from a single pass, so they describe the same state of the table.
    auto st = conn.prepare("SELECT COUNT(*), COUNT(*) FILTER (WHERE origin <> ?1) FROM listens");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, ""));
    auto row = st->step();
    if (!row) return base::fail(row.error());
    auto all = st->integer(0);
    if (!all) return base::fail(all.error());
    auto imported = st->integer(1);
    if (!imported) return base::fail(imported.error());
    return std::pair{*all, *imported};
}

base::Result<std::int64_t> listens_between(sqlite::Connection& conn, std::int64_t from,
                                           std::int64_t to) {
    auto st = conn.prepare("SELECT COUNT(*) FROM listens WHERE played_at >= ?1 AND played_at < ?2");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(from, to));
    auto row = st->step();
    if (!row) return base::fail(row.error());
    return st->integer(0);
}

// For listens at 100, 200 and 300 and a `since` of 200, the result is first 100, last 300, recent
// 2.
base::Result<std::optional<TrackListenStats>> track_listen_stats(sqlite::Connection& conn,
                                                                 std::int64_t track_id,
                                                                 std::int64_t since) {
    auto st = conn.cached(
        "SELECT MIN(played_at), MAX(played_at), SUM(CASE WHEN played_at >= ?2 THEN 1 ELSE 0 END) "
        "FROM listens WHERE track_id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(track_id, since));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    // MIN, MAX and SUM are NULL over no rows, so all three are read as optional; a plain integer
    // read could not tell that from a time of 0.
    auto first = (*st)->opt_integer(0);
    if (!first) return base::fail(first.error());
    auto last = (*st)->opt_integer(1);
    if (!last) return base::fail(last.error());
    auto recent = (*st)->opt_integer(2);
    if (!recent) return base::fail(recent.error());
    if (!*first || !*last) return std::optional<TrackListenStats>{};
    return std::optional<TrackListenStats>(TrackListenStats{**first, **last, recent->value_or(0)});
}

// None when there are no listens, since MIN is then NULL.
base::Result<std::optional<std::int64_t>> first_listen_at(sqlite::Connection& conn) {
    auto st = conn.prepare("SELECT MIN(played_at) FROM listens");
    if (!st) return base::fail(st.error());
    auto row = st->step();
    if (!row) return base::fail(row.error());
    return st->opt_integer(0);
}

// With from 0, width 10 and last 25 there are three buckets, starting at 0, 10 and 20. If end is
// 50, a play at 40 computes bucket 4 and is counted in bucket 2.
base::Result<std::vector<std::int64_t>> listen_histogram(sqlite::Connection& conn,
                                                         std::int64_t from, std::int64_t width,
                                                         std::int64_t last, std::int64_t end) {
    if (width < 1) return std::vector<std::int64_t>{};
    // Computed in 128 bits so a span near the limits cannot wrap.
    const __int128 span = static_cast<__int128>(last) - from;
    // A `last` at or before `from` still leaves one bucket, which then takes every play in the
    // range.
    const std::int64_t n = span <= 0 ? 0 : static_cast<std::int64_t>(span / width);
    // Starts at zero because the query returns no row for a bucket without plays. The size grows
    // with the span divided by the width, so a narrow width over a long span costs memory.
    std::vector<std::int64_t> buckets(static_cast<std::size_t>(n) + 1, 0);
    // SQLite's integer division cuts toward zero; the lower bound on played_at keeps the
    // difference from going negative, so this rounds down.
    auto st = conn.cached(
        "SELECT (played_at - ?1) / ?2 AS bucket, COUNT(*) FROM listens "
        "WHERE played_at >= ?1 AND played_at < ?3 GROUP BY bucket");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(from, width, end));
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto b = s.integer(0);
        if (!b) return base::fail(b.error());
        auto c = s.integer(1);
        if (!c) return base::fail(c.error());
        // Added, not assigned: several computed buckets past the end can be clamped to the same
        // last one.
        buckets[static_cast<std::size_t>(std::clamp<std::int64_t>(*b, 0, n))] += *c;
        return {};
    }));
    return buckets;
}

// A track without listens has no entry, so callers must treat a missing id as never played.
base::Result<std::unordered_map<std::int64_t, std::int64_t>> last_played(sqlite::Connection& conn) {
    auto st = conn.cached("SELECT track_id, MAX(played_at) FROM listens GROUP BY track_id");
    if (!st) return base::fail(st.error());
    std::unordered_map<std::int64_t, std::int64_t> out;
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto id = s.integer(0);
        if (!id) return base::fail(id.error());
        auto at = s.integer(1);
        if (!at) return base::fail(at.error());
        out[*id] = *at;
        return {};
    }));
    return out;
}

}  // namespace zyv::library
