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
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i) sql += ", ";
        sql += "(SELECT COUNT(*) FROM listens WHERE played_at >= ?" + std::to_string(i + 1);
        if (i + 1 < sorted.size()) sql += " AND played_at < ?" + std::to_string(i + 2);
        sql += ")";
    }
    auto st = conn.prepare(sql);
    if (!st) return base::fail(st.error());
    for (std::size_t i = 0; i < sorted.size(); ++i) ZYV_TRY(st->bind(int(i + 1), sorted[i]));
    auto row = st->step();
    if (!row) return base::fail(row.error());
    std::vector<std::int64_t> in_band(sorted.size(), 0);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        auto n = st->integer(int(i));
        if (!n) return base::fail(n.error());
        in_band[i] = *n;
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
