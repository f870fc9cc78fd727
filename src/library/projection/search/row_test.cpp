/*
 * Joins the single-term tests into one verdict for a row, stopping at the first term that fails;
 * no terms pass every row.
 */
#include "library/projection/search/row_test.h"

namespace zyv::library {

bool row_matches(const Projection& p, const std::vector<TermMatcher>& matchers, RowIndex row,
                 std::int64_t now) {
    for (const auto& m : matchers) {
        const bool hit = search_detail::matcher_matches(p, m, row, now);
        // An Exclude term fails on a hit, the others on a miss.
        if (hit == (m.term.mode == TermMode::Exclude)) return false;
    }
    return true;
}

}  // namespace zyv::library
