#include "library/listens/listen_windows.h"

#include <algorithm>
#include <string>

#include "library/store/query_helpers.h"

namespace zyv::library {

base::Result<std::vector<std::int64_t>> listens_at_or_after(
    sqlite::Connection& conn, const std::vector<std::int64_t>& bounds) {
    if (bounds.empty()) return std::vector<std::int64_t>{};
    if (bounds.size() > 16) return base::fail(base::Error{"at most 16 listen bounds"});
    // Each listen falls in the band of the highest bound it reaches; one
    // grouped pass gives the band sizes, summed from the top into the counts.
    std::vector<std::int64_t> sorted(bounds);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::string band = "CASE";
    for (std::size_t i = sorted.size(); i-- > 0;)
        band += " WHEN played_at >= ?" + std::to_string(i + 1) + " THEN " + std::to_string(i);
    band += " END";
    auto st = conn.prepare("SELECT " + band + " AS band, COUNT(*) FROM listens WHERE played_at >= ?1"
                           " GROUP BY band");
    if (!st) return base::fail(st.error());
    for (std::size_t i = 0; i < sorted.size(); ++i) ZYV_TRY(st->bind(int(i + 1), sorted[i]));
    std::vector<std::int64_t> in_band(sorted.size(), 0);
    for (;;) {
        auto row = st->step();
        if (!row) return base::fail(row.error());
        if (!*row) break;
        auto b = st->integer(0);
        if (!b) return base::fail(b.error());
        auto n = st->integer(1);
        if (!n) return base::fail(n.error());
        if (*b >= 0 && std::size_t(*b) < in_band.size()) in_band[std::size_t(*b)] = *n;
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
