#include "library/listens/listen_windows.h"

#include <algorithm>
#include <string>

#include "library/store/query_helpers.h"

namespace zyv::library {

base::Result<std::vector<std::int64_t>> listens_at_or_after(
    sqlite::Connection& conn, const std::vector<std::int64_t>& bounds) {
    if (bounds.empty()) return std::vector<std::int64_t>{};
    if (bounds.size() > 16) return base::fail(base::Error{"at most 16 listen bounds"});
    // The bounds cut the played_at index into bands; each band is counted
    // over its own stretch of the index, so every listen is visited once.
    std::vector<std::int64_t> sorted(bounds);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // With the lowest bound at or before the epoch its band is usually the
    // oldest and largest part of the record: it is taken as the whole count
    // (which SQLite reads from the table's pages without visiting listens)
    // less the listens before that bound and the bands above it.
    const bool lowest_from_total = sorted.front() <= 0;
    std::string sql = "SELECT ";
    auto band = [&](std::size_t i) {
        std::string b =
            "(SELECT COUNT(*) FROM listens WHERE played_at >= ?" + std::to_string(i + 1);
        if (i + 1 < sorted.size()) b += " AND played_at < ?" + std::to_string(i + 2);
        return b + ")";
    };
    if (lowest_from_total)
        sql +=
            "(SELECT COUNT(*) FROM listens), (SELECT COUNT(*) FROM listens WHERE played_at < ?1)";
    else
        sql += band(0);
    for (std::size_t i = 1; i < sorted.size(); ++i) sql += ", " + band(i);
    auto st = conn.prepare(sql);
    if (!st) return base::fail(st.error());
    for (std::size_t i = 0; i < sorted.size(); ++i) ZYV_TRY(st->bind(int(i + 1), sorted[i]));
    auto row = st->step();
    if (!row) return base::fail(row.error());
    const int columns = int(sorted.size()) + (lowest_from_total ? 1 : 0);
    std::vector<std::int64_t> values(std::size_t(columns), 0);
    for (int c = 0; c < columns; ++c) {
        auto n = st->integer(c);
        if (!n) return base::fail(n.error());
        values[std::size_t(c)] = *n;
    }
    std::vector<std::int64_t> in_band(sorted.size(), 0);
    const std::size_t above = lowest_from_total ? 2 : 1;  // column of the second band
    for (std::size_t i = 1; i < sorted.size(); ++i) in_band[i] = values[above + i - 1];
    if (lowest_from_total) {
        std::int64_t rest = values[0] - values[1];
        for (std::size_t i = 1; i < sorted.size(); ++i) rest -= in_band[i];
        in_band[0] = rest;
    } else {
        in_band[0] = values[0];
    }
    std::vector<std::int64_t> at_or_above(sorted.size(), 0);
    std::int64_t running = 0;
    for (std::size_t i = sorted.size(); i-- > 0;) {
        running += in_band[i];
        at_or_above[i] = running;
    }
    std::vector<std::int64_t> out;
    out.reserve(bounds.size());
    for (std::int64_t b : bounds) {
        auto at = std::lower_bound(sorted.begin(), sorted.end(), b) - sorted.begin();
        out.push_back(at_or_above[std::size_t(at)]);
    }
    return out;
}

}  // namespace zyv::library
